// A game from end to end: the modes with their refusals and "Smash", the
// players, the sudden-death clock, the end of a game with its question and
// rounds list in each mode, New with its alternating opener, and Exit.
#include <gtest/gtest.h>

#include "fixture.h"

using namespace game;
using namespace game::fourd;
using game::fourd::testing::FourDTest;
using game::fourd::testing::kInturn2;
using game::fourd::testing::zoneOf;

namespace {

// The question that ends a game. The tests queue it together with an answer before the last claim,
// because the answer decides whether New runs or the program ends.
constexpr const char* kTryAgain = "Game Over. Would you like to play again?";

using Modes = FourDTest;

TEST_F(Modes, TworelNeedsTwoPlayersAndTwoPlayersKeepTworel) {
  // The box has to be queued before the menu choice that raises it. The refused choice must leave
  // the check mark and the caption on the old mode.
  h.expectBox("   Tworel is a two player game only. Set number of players to two, then set to Tworel.");
  choose("game", 1);
  EXPECT_TRUE(item("game", 0).checked());
  EXPECT_FALSE(item("game", 1).checked());
  EXPECT_EQ(label("Label36").caption(), "Game = Nurel");

  // With two players set first, the same choice is accepted. From then on the refusal works the
  // other way: one player is turned down for as long as Tworel is the mode.
  choose("ip", 1);
  choose("game", 1);
  EXPECT_TRUE(item("game", 1).checked());
  EXPECT_EQ(label("Label36").caption(), "Game = Tworel");
  EXPECT_EQ(w->game().gamemode, rules::kTworel);
  h.expectBox("   Tworel is a two player game only.");
  choose("ip", 0);
  EXPECT_TRUE(item("ip", 1).checked());
  EXPECT_FALSE(item("ip", 0).checked());

  // The mode has to leave Tworel before the number of players can go back to one, so these two
  // choices cannot be swapped.
  choose("game", 0);
  choose("ip", 0);
  EXPECT_TRUE(item("ip", 0).checked());
  choose("game", 2);
  EXPECT_EQ(label("Label36").caption(), "Game = Dovrel");
  EXPECT_EQ(w->game().gamemode, rules::kDovrel);
  // The three mode items exclude one another: after the choice of 2, items 0 and 1 must have lost
  // their marks.
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(item("game", i).checked(), i == 2) << i;
  EXPECT_EQ(h.boxesLeft(), 0u);
}

TEST_F(Modes, SmashOnlyExplainsItself) {
  // No text is given here; the title, buttons and wording are checked afterwards on the recorded
  // box.
  h.expectBox();
  choose("msc");
  ASSERT_EQ(h.boxes().size(), 1u);
  EXPECT_EQ(h.boxes()[0].request.title, "You wish");
  EXPECT_EQ(h.boxes()[0].request.buttons, plat::Buttons::Ok);
  EXPECT_NE(h.boxes()[0].request.text.find("Veziduzodo"), std::string::npos);
  EXPECT_EQ(label("Label36").caption(), "Game = Nurel");
  EXPECT_TRUE(item("game", 0).checked());
  EXPECT_FALSE(item("msc").checked());
}

// ---------------------------------------------------------------- the clock

struct Clock : FourDTest {
  plat::Timer& timer() { return w->get<plat::Timer>("Timer1"); }
};

TEST_F(Clock, ArmedWhenTheEngineHandsTheMoveBackNeverDuringTheComputersReply) {
  choose("sd", 5);  // 30 seconds
  EXPECT_EQ(w->game().sdtime, 30000);
  EXPECT_FALSE(timer().running());  // Blue's first move is untimed
  bool runningDuringReply = false;
  // The result is or-ed over all the pauses, so a single pause with the timer running is enough to
  // fail the test, even if the timer has stopped again by the last one.
  h.onEveryPause([&](int, bool) { runningDuringReply = runningDuringReply || timer().running(); });
  claimEdge(9);
  EXPECT_FALSE(runningDuringReply);
  EXPECT_TRUE(timer().running());
  EXPECT_EQ(w->game().sdleft, 30000);
  h.advance(1000);
  // One second off 30000 leaves 29000, which puts the bar at 3690 * 29000 / 30000 = 3567, just
  // short of its full 3690.
  EXPECT_EQ(w->game().sdleft, 29000);
  // The bar slides in from the right as the time goes.
  EXPECT_EQ(w->get<plat::PictureBox>("Picture6").left(), 3690 * 29000 / 30000);
}

TEST_F(Clock, AScoringClaimOfTheHumansLeavesItStoppedSoTheNextMoveIsUntimed) {
  choose("sd", 5);
  // With edges 1, 2 and 3 already Blue's, edge 4 is the fourth side of a face, so the claim scores
  // and Blue keeps the move without any reply from the computer.
  preset({1, 2, 3}, rules::kBlueOwner);
  claimEdge(4);
  EXPECT_EQ(status(), " Score!      Blue goes again.");
  EXPECT_FALSE(timer().running());
  h.advance(120000);  // four times the limit
  EXPECT_FALSE(h.ended());
  EXPECT_TRUE(h.boxes().empty());
}

// A whole game with "4 seconds", Blue taking every face it can finish and
// otherwise the lowest free edge: after each of Blue's claims that scored
// the clock stays stopped however long Blue waits; after each reply of the
// computer's it runs, with the full time, towards "You lose.".
TEST_F(Clock, InAWholeTimedGameOnlyTheMovesAfterTheComputersReplyAreTimed) {
  choose("sd", 10);
  const rules::SlotTable& faces = fourdProfile().squares;
  // Looks at each face the edge lies on and counts its slots that are no longer free. Three taken
  // slots mean that this edge is the missing fourth. That only holds while the edge itself is
  // free, so callers test the owner first. With 1, 2 and 3 taken, edge 4 gives a count of 3 and
  // the answer is true.
  auto finishesAFace = [&](int e) {
    for (auto [slot, face] : faces.slotsOf(e)) {
      int claimed = 0;
      for (int i = 1; i <= 4; ++i) claimed += w->game().facegrid(i, face) != rules::kFree;
      if (claimed == 3) return true;
    }
    return false;
  };
  // Edges are numbered from 1, so the count skips entry 0 of the owner table.
  auto redEdges = [&] { return std::count(w->game().lineowner.begin() + 1, w->game().lineowner.end(), rules::kRedOwner); };
  int scoringClaims = 0, replies = 0;
  // The queued question doubles as the loop's end condition: boxesLeft drops to 0 when the game
  // asks it.
  h.expectBox(kTryAgain, plat::Answer::Yes);
  for (int claims = 0; h.boxesLeft() > 0; ++claims) {
    // Each round takes at least one free edge, so a game that is still going after kEdges rounds
    // is stuck. The assertion stops the loop instead of letting it spin.
    ASSERT_LT(claims, kEdges) << "the game does not end";
    // 0 stands for no edge found yet. Both searches stop at their first hit, and the second one
    // does nothing if the first has found an edge that finishes a face.
    int edge = 0;
    for (int e = 1; e <= kEdges && !edge; ++e)
      if (owner(e) == rules::kFree && finishesAFace(e)) edge = e;
    for (int e = 1; e <= kEdges && !edge; ++e)
      if (owner(e) == rules::kFree) edge = e;
    ASSERT_NE(edge, 0);
    const long redBefore = redEdges();
    // This must be worked out before the claim, since the claim fills the slot and the count of
    // three would no longer fit.
    const bool scores = finishesAFace(edge);
    bool ranDuringRun = false;
    h.onEveryPause([&](int, bool) { ranDuringRun = ranDuringRun || timer().running(); });
    claimEdge(edge);
    // The callback refers to ranDuringRun, which lives only for this round of the loop, so it is
    // taken out before the variable goes.
    h.onEveryPause(nullptr);
    // The answer Yes has already started the next game by now, so the checks below would be
    // reading a new board.
    if (h.boxesLeft() == 0) break;  // the last claim ended the game
    const bool replied = redEdges() > redBefore;
    // The computer may take several edges in one reply when it scores itself, so the test asks for
    // more red edges than before and not for exactly one more.
    EXPECT_EQ(replied, !scores) << "edge " << edge;
    EXPECT_FALSE(ranDuringRun) << "edge " << edge;
    if (replied) {
      ++replies;
      EXPECT_EQ(status(), "No score    Blue's turn.");
      ASSERT_TRUE(timer().running()) << "edge " << edge;
      EXPECT_EQ(w->game().sdleft, 4000);
      // Half the time is used up on purpose: the 4000 expected after the next reply then shows
      // that the clock was refilled and did not simply go on from 2000.
      h.advance(2000);
      EXPECT_EQ(w->game().sdleft, 2000);
    } else {
      ++scoringClaims;
      ASSERT_FALSE(timer().running()) << "edge " << edge;
      // What a stopped clock has left is not fixed here. The test only asks that a minute, fifteen
      // times the limit, moves neither the time nor the bar.
      const int left = w->game().sdleft;
      const int bar = w->get<plat::PictureBox>("Picture6").left();
      h.advance(60000);
      EXPECT_EQ(w->game().sdleft, left);
      EXPECT_EQ(w->get<plat::PictureBox>("Picture6").left(), bar);
    }
    ASSERT_FALSE(h.ended()) << "edge " << edge;
    ASSERT_EQ(h.boxes().size(), 0u) << "edge " << edge;
  }
  // Both kinds of move must have occurred, or the checks in one of the branches would have passed
  // without ever running.
  EXPECT_GT(scoringClaims, 0);
  EXPECT_GT(replies, 0);
  // Yes: Red opens the next game, the computer's opening is a reply, and
  // Blue's first move is timed.
  EXPECT_FALSE(h.ended());
  EXPECT_EQ(redEdges(), 1);
  EXPECT_TRUE(timer().running());
  EXPECT_EQ(w->game().sdleft, 4000);
}

TEST_F(Clock, NoTimeLimitKeepsTheTimeButNeverArms) {
  choose("sd", 5);
  // Item 1 moves the check mark but leaves sdtime at 30000. The timer staying off after a reply
  // therefore has to come from the choice of item and not from a time of zero.
  choose("sd", 1);
  EXPECT_EQ(w->game().sdtime, 30000);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(item("sd", i).checked(), i == 1) << i;
  claimEdge(9);
  EXPECT_FALSE(timer().running());
}

TEST_F(Clock, TwoPlayersNeverRunIt) {
  choose("sd", 10);
  choose("ip", 1);
  // Both claims are made by hand. With no computer reply to hand the move back, nothing arms the
  // clock.
  claimEdge(9);
  claimEdge(10);
  EXPECT_FALSE(timer().running());
}

TEST_F(Clock, NewStopsARunningClock) {
  choose("sd", 10);
  claimEdge(9);
  ASSERT_TRUE(timer().running());
  EXPECT_FALSE(h.menu(*w, "ip", 1));  // locked while the game runs
  choose("gmen", 1);  // Red opens: the computer moves, then the clock runs afresh
  EXPECT_TRUE(timer().running());
  EXPECT_EQ(w->game().sdleft, 4000);
  choose("gmen", 1);  // Blue opens: stopped
  EXPECT_FALSE(timer().running());
}

TEST_F(Clock, FourSecondsRunOutOnTheFortyFirstTickWithOneYouLose) {
  choose("sd", 10);
  claimEdge(9);
  ASSERT_TRUE(timer().running());
  h.advance(4000);  // forty ticks: the time is at 0, not below
  EXPECT_FALSE(h.ended());
  EXPECT_TRUE(h.boxes().empty());
  // The box is queued only now, so one that came up during the first forty ticks would not have
  // been expected.
  h.expectBox("You lose.");
  h.advance(100);
  EXPECT_TRUE(h.ended());
  ASSERT_EQ(h.boxes().size(), 1u);
  EXPECT_EQ(h.boxes()[0].request.title, plat::kAppTitle);
  // Ten more ticks after the end must not bring up a second box.
  h.advance(1000);
  EXPECT_EQ(h.boxes().size(), 1u);
}

// ---------------------------------------------------------------- end of game

// Every edge but edge 1 claimed, Blue's or Red's by turns (in Tworel every
// face slot Blue's, so that the faces can score), the boxes without edge 1
// scored as the labels say.  Edge 1 is left free, whatever an opening move
// of the computer's took.
void claimAllButEdgeOne(game::testing::GameHarness& h, Form2& w, int mode, int blueScore, int redScore) {
  h.run([&] {
    rules::GameState& g = w.game();
    const rules::BoardProfile& p = fourdProfile();
    // A claim is held in three tables, the edge's owner and its slots in the face and cube grids.
    // All three are cleared so that edge 1 is free in every mode.
    g.lineowner[1] = rules::kFree;
    for (auto [slot, face] : p.squares.slotsOf(1)) g.facegrid(slot, face) = rules::kFree;
    for (auto [slot, cube] : p.cubes.slotsOf(1)) g.cubegrid(slot, cube) = rules::kFree;
    // An opening move on edge 1 would have left its lines thick; width 1 is how an unclaimed line
    // is drawn.
    for (View v : game::fourd::testing::kViews)
      for (const CubeLine& l : edgelines[1]) w.cubeLine(v, l).setBorderWidth(1);
    for (int e = 2; e <= kEdges; ++e) {
      // Odd edges go to Red and even ones to Blue, so edge 2 is Blue's and edge 3 Red's.
      const int o = e % 2 ? rules::kRedOwner : rules::kBlueOwner;
      g.lineowner[static_cast<std::size_t>(e)] = o;
      for (auto [slot, face] : p.squares.slotsOf(e)) g.facegrid(slot, face) = mode == rules::kTworel ? rules::kBlueOwner : o;
      for (auto [slot, cube] : p.cubes.slotsOf(e)) g.cubegrid(slot, cube) = o;
    }
    const rules::SlotTable& boxes = p.boxesFor(mode);
    for (int b = 1; b <= boxes.boxes(); ++b) {
      bool holdsOne = false;
      for (int s = 1; s <= boxes.boxsize(); ++s) holdsOne = holdsOne || boxes.line(s, b) == 1;
      // Only the boxes that hold edge 1 stay open; the rest count as scored already. The last
      // claim therefore adds just those to the captions: in Nurel three faces turn a preset 10
      // into 13.
      g.boxdone[static_cast<std::size_t>(b)] = holdsOne ? 0 : 1;
    }
    w.get<plat::Label>("Label5").setCaption(std::to_string(blueScore));
    w.get<plat::Label>("Label6").setCaption(std::to_string(redScore));
  });
}

struct EndOfGame : FourDTest {
  void allButEdgeOne(int mode, int blueScore, int redScore) { claimAllButEdgeOne(h, *w, mode, blueScore, redScore); }
};

TEST_F(EndOfGame, EachModeEndsWithTheQuestionAndARoundInTheList) {
  struct Case {
    const char* what;
    int mode, players;
    int blue, red;           // before the last claim
    std::string round, subtotal;
  } cases[] = {
      // Edge 1 finishes faces 1, 5 and 16 for Blue.
      {"Nurel", rules::kNurel, 1, 10, 11, "Round 1 -Blue\t\t13\t\t11", "  Subtotal -Blue\t\t13\t\t11"},
      // Edge 1 finishes cubes 1, 2 and 3.
      {"Dovrel", rules::kDovrel, 1, 1, 5, "Round 1 -Red\t\t4\t\t5", "  Subtotal -Red\t\t4\t\t5"},
      // Every face slot Blue's: the three faces score for Blue.
      {"Tworel", rules::kTworel, 2, 5, 8, "Round 1 -Tie\t\t8\t\t8", "  Subtotal -Tie\t\t8\t\t8"},
  };
  // Each case gets a window of its own, so its rounds list starts empty and its game is Round 1.
  for (const Case& c : cases) {
    game::testing::GameHarness hh;
    auto& ww = hh.open<Form2>(Form2::kName);
    // The players have to be set before the mode, as Tworel is refused with one player.
    if (c.players == 2) {
      ASSERT_TRUE(hh.menu(ww, "ip", 1));
    }
    // The mode constant also serves as the index of the menu item, so the two numberings must stay
    // in step.
    ASSERT_TRUE(hh.menu(ww, "game", c.mode));
    claimAllButEdgeOne(hh, ww, c.mode, c.blue, c.red);
    hh.expectBox(kTryAgain, plat::Answer::Yes);
    hh.click(ww.get<plat::Label>("Label2", zoneOf(1)));
    ASSERT_EQ(hh.boxesLeft(), 0u) << c.what;
    const plat::MessageBoxRequest& q = hh.boxes().back().request;
    EXPECT_EQ(q.title, "Try again?") << c.what;
    EXPECT_EQ(q.buttons, plat::Buttons::YesNo) << c.what;
    EXPECT_EQ(q.icon, plat::Icon::Question) << c.what;
    EXPECT_EQ(q.defaultAnswer(), plat::Answer::No) << c.what;
    EXPECT_EQ(ww.get<plat::ListBox>("List4").items(), (std::vector<std::string>{"", c.round, c.subtotal, " "})) << c.what;
    EXPECT_TRUE(ww.get<plat::PictureBox>("Picture1").visible()) << c.what;
    // New ran: the scores "0", Red opens the next game.
    EXPECT_EQ(ww.game().whostarts, 0) << c.what;
    EXPECT_EQ(ww.get<plat::Label>("Label5").caption(), "0") << c.what;
  }
}

TEST_F(EndOfGame, YesTwiceAddsTheRoundsUpAndNoOrEnterEndTheProgram) {
  allButEdgeOne(rules::kNurel, 10, 11);
  h.expectBox(kTryAgain, plat::Answer::Yes);
  claimEdge(1);
  // Red opened the second game (the computer's move); the panel stays up
  // until the next click on the board.
  EXPECT_TRUE(w->get<plat::PictureBox>("Picture1").visible());
  EXPECT_EQ(std::count(w->game().lineowner.begin() + 1, w->game().lineowner.end(), rules::kRedOwner), 1);
  // The second game ends 2 + 3 = 5 to 20. Added to the first, 13 to 11, that gives the subtotals
  // 13 + 5 = 18 and 11 + 20 = 31.
  allButEdgeOne(rules::kNurel, 2, 20);
  h.expectBox(kTryAgain, plat::Answer::Yes);
  claimEdge(1);
  EXPECT_EQ(w->get<plat::ListBox>("List4").items(),
            (std::vector<std::string>{"", "Round 1 -Blue\t\t13\t\t11", "  Subtotal -Blue\t\t13\t\t11", " ", "Round 2 -Red\t\t5\t\t20",
                                      "  Subtotal -Red\t\t18\t\t31", " "}));
  EXPECT_EQ(label("Label7", 5).caption(), "18");
  EXPECT_EQ(label("Label7", 6).caption(), "31");
  EXPECT_TRUE(w->get<plat::PictureBox>("Picture1").visible());

  // The second answer is the default one of the request's style, the one Enter picks. Both answers
  // must end the program with no further box.
  for (plat::Answer answer : {plat::Answer::No, plat::MessageBoxRequest::fromStyle("", 292).defaultAnswer()}) {
    game::testing::GameHarness hh;
    auto& ww = hh.open<Form2>(Form2::kName);
    ASSERT_TRUE(hh.menu(ww, "ip", 1));
    // The done marks and the score captions are left alone here, because only the ending is
    // checked and not the score.
    hh.run([&] {
      for (int e = 2; e <= kEdges; ++e) {
        ww.game().lineowner[static_cast<std::size_t>(e)] = rules::kBlueOwner;
        for (auto [slot, face] : fourdProfile().squares.slotsOf(e)) ww.game().facegrid(slot, face) = rules::kBlueOwner;
      }
    });
    hh.expectBox(kTryAgain, answer);
    hh.click(ww.get<plat::Label>("Label2", zoneOf(1)));
    EXPECT_TRUE(hh.ended()) << plat::answerName(answer);
    EXPECT_EQ(hh.boxes().size(), 1u);
  }
}

TEST_F(EndOfGame, OnTheHalfLevelTheGameEndsWhenOnlyTheDeadEdgesAreFree) {
  h.run([&] { item("opmen", 8).setChecked(true); });
  choose("ip", 1);
  h.run([&] {
    // Edge 2 is the one live edge left for the last claim. The dead edges stay free, and the game
    // must end in spite of them.
    for (int e = 2; e <= kEdges; ++e)
      if (!deadEdge(e) && e != 2) {
        w->game().lineowner[static_cast<std::size_t>(e)] = rules::kBlueOwner;
        for (auto [slot, face] : fourdProfile().squares.slotsOf(e)) w->game().facegrid(slot, face) = rules::kBlueOwner;
      }
  });
  h.expectBox(kTryAgain, plat::Answer::Yes);
  claimEdge(2);
  EXPECT_EQ(h.boxesLeft(), 0u);
  // The four entries are the empty first one, the round, its subtotal and the blank line after it.
  EXPECT_EQ(w->get<plat::ListBox>("List4").listCount(), 4);
}

// ---------------------------------------------------------------- New and Exit

using NewGame = FourDTest;

TEST_F(NewGame, NewAfterOpeningLetsTheComputerOpenAndTheNextNewLetsBlueOpen) {
  // A fresh window starts with Blue, so the first New passes the opening to Red (whostarts 0) and
  // the second gives it back (1).
  choose("gmen", 1);
  EXPECT_EQ(w->game().whostarts, 0);
  EXPECT_EQ(std::count(w->game().lineowner.begin() + 1, w->game().lineowner.end(), rules::kRedOwner), 1);
  EXPECT_EQ(status(), "No score    Blue's turn.");
  EXPECT_TRUE(blueMarker());
  for (const char* m : {"op", "opmz", "opmef", "gamz", "showfour"}) EXPECT_FALSE(item(m).enabled()) << m;
  choose("gmen", 1);
  EXPECT_EQ(w->game().whostarts, 1);
  EXPECT_TRUE(std::all_of(w->game().lineowner.begin(), w->game().lineowner.end(), [](int o) { return o == 0; }));
  // The items were locked by the computer's opening move. When Blue opens, the board is empty and
  // they can be chosen again.
  for (const char* m : {"op", "opmz", "opmef", "gamz", "showfour"}) EXPECT_TRUE(item(m).enabled()) << m;
  EXPECT_EQ(w->game().tomove, 0);
}

TEST_F(NewGame, NewInTheMiddleDropsTheGameAndKeepsTheViewTheRoundsAndTheStatusLine) {
  turn(kInturn2, 2);
  choose("cht");
  h.scriptRandom({0.0});
  preset({1, 2, 3}, rules::kBlueOwner);
  claimEdge(4);       // a score
  claimEdge(9);       // the computer replies
  choose("gmen", 1);  // Red opens: the computer's move
  // Which edge the computer opened with is not assumed; the search takes the lowest one still
  // free.
  int free = 1;
  while (owner(free) != rules::kFree) ++free;
  claimEdge(free);
  const std::string before = status();
  const ShownColours turned = w->shownAt(11);
  choose("gmen", 1);  // Blue opens
  // When Blue opens, no opening run takes place to write a new status, so the old line stays.
  EXPECT_EQ(status(), before);
  EXPECT_EQ(label("Label5").caption(), "0");
  EXPECT_EQ(label("Label6").caption(), "0");
  for (int p = 1; p <= kPositions; ++p) {
    EXPECT_FALSE(pow(p).visible()) << p;
    EXPECT_FALSE(slam(p).visible()) << p;
    EXPECT_EQ(w->hintLine(p).borderWidth(), 1) << p;
    EXPECT_EQ(w->hintLine(p).borderStyle(), plat::LineStyle::Dot) << p;
  }
  for (plat::Line* l : cubeLines()) EXPECT_EQ(l->borderWidth(), 1);
  const rules::GameState& g = w->game();
  EXPECT_TRUE(std::all_of(g.lineowner.begin(), g.lineowner.end(), [](int o) { return o == 0; }));
  EXPECT_TRUE(std::all_of(g.boxdone.begin(), g.boxdone.end(), [](int o) { return o == 0; }));
  EXPECT_EQ(g.facegrid(1, 5), 0);
  EXPECT_EQ(g.cubegrid(1, 1), 0);
  EXPECT_EQ(g.mover, 0);
  EXPECT_EQ(g.tomove, 0);
  // Position 11 lies on the ring turned at the start, so its colours would change if New set the
  // view back to home.
  EXPECT_EQ(w->shownAt(11), turned);
  // A game dropped in the middle adds no round; the list keeps only its empty first entry.
  EXPECT_EQ(w->get<plat::ListBox>("List4").items(), std::vector<std::string>{""});
  EXPECT_EQ(label("Label7", 5).caption(), "0");
}

TEST_F(NewGame, WithTwoPlayersRedsOpeningIsLeftToRedsPlayer) {
  choose("ip", 1);
  choose("gmen", 1);
  EXPECT_TRUE(std::all_of(w->game().lineowner.begin(), w->game().lineowner.end(), [](int o) { return o == 0; }));
  EXPECT_EQ(status(), "No score    Red's turn.");
  EXPECT_EQ(statusColour(), rules::kRedStatus);
  // The opening run sets the status to Red but makes no move, so there is nothing to flash and no
  // pause.
  EXPECT_TRUE(h.pauses().empty());
  claimEdge(9);
  EXPECT_EQ(owner(9), rules::kRedOwner);
  // Tworel chosen before: the opening run counts no slot for a mover of 0.
  choose("gmen", 1);
  // The New just before gave the opening to Blue on an empty board, which unlocked the mode menu.
  // The next New then lets Red open in Tworel.
  choose("game", 1);
  choose("gmen", 1);
  EXPECT_EQ(status(), "No score    Red's turn.");
  EXPECT_EQ(label("Label6").caption(), "0");
}

TEST_F(NewGame, AGameAfterARedOpeningIsPlayedWithTheChoicesOfTheGameBefore) {
  choose("gmen", 1);  // locked from New on
  // Each refused choice differs from the current setting, so a lock that failed would change
  // something.
  EXPECT_FALSE(h.menu(*w, "game", 2));
  EXPECT_FALSE(h.menu(*w, "ip", 1));
  EXPECT_FALSE(h.menu(*w, "sd", 10));
  EXPECT_TRUE(item("game", 0).checked());
}

TEST_F(NewGame, NewChosenDuringAFlashRunsAfterTheEngine) {
  choose("ip", 1);
  preset({1, 2, 3}, rules::kBlueOwner);
  // Starts as true so that the test also fails if the pause, and with it the menu choice, never
  // happens.
  bool newDuring = true;
  h.duringNextPause([&] {
    // The menu accepts the choice during the flash, but its work waits: whostarts still names Blue
    // at this point and changes only once the claim has run to its end.
    ASSERT_TRUE(h.menu(*w, "gmen", 1));
    newDuring = w->game().whostarts == 0;
  });
  claimEdge(4);
  EXPECT_FALSE(newDuring);
  EXPECT_EQ(h.pauses().size(), 3u);  // the whole flash
  EXPECT_EQ(w->game().whostarts, 0);
  // The claim of edge 4 scored before New ran, so the 0 shows that New came afterwards and cleared
  // it.
  EXPECT_EQ(label("Label5").caption(), "0");
  EXPECT_EQ(status(), "No score    Red's turn.");  // the two-player opening run
}

TEST_F(NewGame, ExitEndsTheProgramWithoutAQuestion) {
  // A claim puts a game under way, and even then Exit asks nothing.
  claimEdge(9);
  choose("gmen", 7);
  EXPECT_TRUE(h.ended());
  EXPECT_EQ(h.boxes().size(), 0u);
}

}  // namespace
