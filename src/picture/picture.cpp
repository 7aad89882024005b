// Placeholder until the picture pipeline lands.
namespace orvan::picture {}
