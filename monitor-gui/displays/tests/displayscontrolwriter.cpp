// Rewrites the control images of the polar displays. Run only through
// regenerate-control-images.sh, after checking the new images by eye; the
// tests themselves never write into the control folder.
#include "monitor-gui/displays/tests/displayscontrolimages.h"

int main(int argc, char** argv)
{
    return quelt_test::writeControlImages(argc, argv, quelt_display_test::displayControlImages(),
                                          quelt_display_test::displayControlImageDir());
}
