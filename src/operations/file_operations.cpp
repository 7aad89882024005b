// Placeholder until the file operations land.
namespace orvan::operations {}
