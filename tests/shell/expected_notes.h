// The four boxes of "Programming notes", as the player reads them.
#pragma once

// Holds the expected texts in box order, index 0 being the first box. Adjacent literals are joined
// with nothing between them, so each piece that continues must end in its own space: without it
// "grids of " and "the game" would run together. The three leading spaces are part of the text,
// and there are no line breaks, so wrapping is left to whatever shows it. A fifth text would not
// compile, while a missing one would leave a null pointer at the end. Being inline, the array is
// one object however many sources include the header.
inline const char* const kExpectedNotes[4] = {
    "   Some people who make programs might wonder how I kept track of all the lines and grids of "
    "the game 4 dimensionally. Since the shapes basically invert themselves as well as rotate it "
    "was hard to figure out a way to do it other than making hundreds of maps, so I decided not "
    "to make any and let the computer figure it out.",
    "   It was relatively easy to get the cubes to change position, just tell the colors of this "
    "cube to move to that cube and so on. Since this made a very complex pattern reforming the grids "
    "multidimensionally, whether rotated externally or internally (from inner to outer inverting "
    "some), to try to figure out which line of which grid would end up where since some would get "
    "inverted and others would not when rotating internally, and I had little time, I decided to "
    "have the lines compare notes and figure it out for themselves.",
    "   Nothing in the way of artificial intelligence or anything, just related lines comparing "
    "their colors, i.e. if I am blue and this one is red and that one is green we must together "
    "be line 27, grid 2, item 4, and so on. Not the slickest way to do it maybe, but it works and "
    "was quick. Using multidimensional splintering, it is probably easier to do it this way, rearrange "
    "everything first, and sort it out later by how the individual dimensionally splintered parts "
    "of each line up or relate to each other to determine each whole's new position in the new state.",
    "   I do know if I do make the 5D version, I would not wish to do it any other way. This way "
    "works, is simple, and with yet another way for things to turn themselves inside out, trying "
    "to mathematically plot it using anything but by colors, logic, and simple geometric principles, "
    "(I always run from the dreaded F-Word -> *formula*) instead of actually making it first and "
    "then to study how it works, would be a mathematical nightmare, not to mention a complete waste "
    "of time (unless you prefer doing things the hardest ways imaginable for no good reason).",
};
