// Placeholder until the application shell lands.
namespace orvan::app {}
