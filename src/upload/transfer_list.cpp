// Placeholder until the transfer list lands.
namespace orvan::upload {}
