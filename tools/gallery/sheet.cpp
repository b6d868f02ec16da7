// The reference sheet.
#include "gallery.h"

namespace gallery {

GtkWidget* build_sheet(Stage& stage) { return build_gallery(stage, false); }

std::vector<GdkRectangle> text_regions(GtkWidget*) { return {}; }

}  // namespace gallery
