#pragma once

namespace orvan::ui {

// The step of the red-eye removal that the heading strip explains: 1 mark an eye, 2 an eye is
// marked, 3 a correction was made (mark the next eye), 4 an eye is marked after a correction,
// 5 the marked eye was corrected (save). Each function gives the step that follows an event.
namespace red_eye_steps {

constexpr int kStart = 1;

// A press away from the marked rectangle starts a new one.
int afterNewRectangle(int step);
// A drag ended with a marked rectangle.
int afterMarking(int step);
// A removal, with or without a change of the picture.
int afterRemoval(int step, bool changed);
// Reset; `differs` tells whether the picture still differs from the unedited one.
int afterReset(int step, bool differs);

} // namespace red_eye_steps

} // namespace orvan::ui
