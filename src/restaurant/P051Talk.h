#pragma once

struct AnimeTemplate;

/// The closing-time page's choice of talk and pet, kept apart from its nodes. Main thread only.
namespace closingtalk {

/// Lines per talk.
constexpr int kLinesPerTalk = 3;

/// The talk (0..8) for the day's three-star count: talks 0..2 for up to 2 dishes, 3..5 for 3 or 4, 6..8 for
/// 5 or more, each group in turn; the group's stored rotation moves on to its next talk.
int takeTalk(int threeStarCount);

/// A pet (8..20) other than the one drawn at the previous closing time, which it replaces.
int drawPet();

/// The row of the talk's line (1..3); null, logged, when the table has none.
const AnimeTemplate* lineOf(int talk, int line);

/// The row's character number; -1 stands for a pet, and text that is no number reads as the heroine.
int speakerOf(const AnimeTemplate& row);

}  // namespace closingtalk
