/*
 * Records a failure in the flags only; nothing is drawn.
 */
#include "picture/detached_picture.h"

namespace orvan::picture {

void DetachedPicture::drawFailureMark()
{
    loaded_ = false;
    failed_ = true;
}

} // namespace orvan::picture
