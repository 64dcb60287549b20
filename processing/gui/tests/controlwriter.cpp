// Rewrites the control images of the graph painters. Run only through
// regenerate-control-images.sh, after checking the new images by eye; the
// tests themselves never write into the control folder.
#include "processing/gui/tests/controlimages.h"

int main(int argc, char** argv)
{
    return quelt_test::writeControlImages(argc, argv, corvel_test::controlImages(),
                                          corvel_test::controlImageDir());
}
