// Placeholder until the EXIF reader lands.
namespace orvan::exif {}
