/*
 * Holds the fixed wording of the launcher's message boxes, as titles, bodies and one file name.
 * The longer texts are written as adjacent literals, which the compiler joins with nothing between
 * them, so each piece but the last must end in its own space or two words run together. Body texts
 * begin with three spaces as a paragraph indent. The notes form an array whose order is the
 * reading order; its size is fixed at four, so a fifth text would not compile and a missing one
 * would leave a null pointer.
 */
#pragma once
// What the launcher's boxes say.
namespace game::launcher_texts {

// "Programming notes": four boxes in turn.
inline constexpr const char* kProgrammingNotes[4] = {
    "   Some people who make programs might wonder how I kept track of all the lines and grids "
    "of the game 4 dimensionally. Since the shapes basically invert themselves as well as rotate "
    "it was hard to figure out a way to do it other than making hundreds of maps, so I decided "
    "not to make any and let the computer figure it out.",
    "   It was relatively easy to get the cubes to change position, just tell the colors of "
    "this cube to move to that cube and so on. Since this made a very complex pattern reforming "
    "the grids multidimensionally, whether rotated externally or internally (from inner to "
    "outer inverting some), to try to figure out which line of which grid would end up where "
    "since some would get inverted and others would not when rotating internally, and I had "
    "little time, I decided to have the lines compare notes and figure it out for themselves.",
    "   Nothing in the way of artificial intelligence or anything, just related lines comparing "
    "their colors, i.e. if I am blue and this one is red and that one is green we must together "
    "be line 27, grid 2, item 4, and so on. Not the slickest way to do it maybe, but it works "
    "and was quick. Using multidimensional splintering, it is probably easier to do it this "
    "way, rearrange everything first, and sort it out later by how the individual dimensionally "
    "splintered parts of each line up or relate to each other to determine each whole's new "
    "position in the new state.",
    "   I do know if I do make the 5D version, I would not wish to do it any other way. This "
    "way works, is simple, and with yet another way for things to turn themselves inside out, "
    "trying to mathematically plot it using anything but by colors, logic, and simple geometric "
    "principles, (I always run from the dreaded F-Word -> *formula*) instead of actually making "
    "it first and then to study how it works, would be a mathematical nightmare, not to mention "
    "a complete waste of time (unless you prefer doing things the hardest ways imaginable for "
    "no good reason).",
};

// The two entries of boards that are not offered.
inline constexpr const char* kNotAtHome = "   This board is not at home yet. The \"5D version\" button tells why.";

// The companion book.
inline constexpr const char* kBookCreditTitle = "Dazuriduers, X-Ray Vision, wireframe tesseracts, sensible time distortions...";
// The body that belongs with kBookCreditTitle. It makes a statement and asks nothing, unlike
// kBookQuestion.
inline constexpr const char* kBookCredit =
    "   This special combined 2D, 3D, 4D version of the game is dedicated to the Dazuriduers of the book Tarvenoth, "
    "who first played it on their boards of dots, with their X-Ray Vision and their wireframe tesseracts.";
// The title that belongs with kBookQuestion.
inline constexpr const char* kBookQuestionTitle =
    "Tarvenoth - The Lattice - The Wall of Seven Levels - Beyond Veziduzodo - The Tesseract Gate";
// Worded for a box with a Yes button, which the text names. It also promises that the document
// lies in the program's directory, so it has to stay in agreement with kBookFile and with the
// place the file is opened from.
inline constexpr const char* kBookQuestion =
    "   A PDF document version of Book One of the book \"Tarvenoth\" comes with this special combined 2D, 3D, 4D "
    "version of this game. Would you like to view it now? It is in the same directory as the program. If you click "
    "Yes the program will load it into your default PDF document viewer.";
// The escaped pair is a single backslash. With it in front, the name can be appended directly to a
// directory path that has no separator at its end; a path that already ends in one would get two.
inline constexpr const char* kBookFile = "\\Tarvenoth.pdf";

}  // namespace game::launcher_texts
