// Placeholder until the views land.
namespace orvan::ui {}
