// Placeholder until the string table lands.
namespace orvan::resources {}
