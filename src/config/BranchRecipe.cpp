/*
 * Fills the table with 32 fixed rows, four for each of the groups P009 to P016. The rows are first
 * built as a local array and then handed to the table one at a time, in the order written.
 */
#include "config/BranchRecipe.h"

void BranchRecipe::InitData() {
    using Table = ConfigDataTemplate<BranchRecipe>;
    // Tested ahead of the array, so a call with nothing to build creates no strings and adds no
    // rows.
    if (!Table::needsBuild()) return;
    // The second value cannot be worked out from the first: P012_001 has "004" and P012_004 has
    // "001", while P010 starts at "002". The path is the same for the four rows of a group, so a
    // changed path has to be changed in all four.
    const BranchRecipe rows[] = {
        {"P009_001", "001", "game/03_minigames/p009/pattern"},
        {"P009_002", "002", "game/03_minigames/p009/pattern"},
        {"P009_003", "003", "game/03_minigames/p009/pattern"},
        {"P009_004", "004", "game/03_minigames/p009/pattern"},
        {"P010_001", "002", "game/03_minigames/p010/basic"},
        {"P010_002", "003", "game/03_minigames/p010/basic"},
        {"P010_003", "004", "game/03_minigames/p010/basic"},
        {"P010_004", "005", "game/03_minigames/p010/basic"},
        {"P011_001", "002", "game/03_minigames/p011/box"},
        {"P011_002", "003", "game/03_minigames/p011/box"},
        {"P011_003", "005", "game/03_minigames/p011/box"},
        {"P011_004", "006", "game/03_minigames/p011/box"},
        {"P012_001", "004", "game/03_minigames/p012/teacup"},
        {"P012_002", "003", "game/03_minigames/p012/teacup"},
        {"P012_003", "002", "game/03_minigames/p012/teacup"},
        {"P012_004", "001", "game/03_minigames/p012/teacup"},
        {"P013_001", "005", "game/03_minigames/p013/dish"},
        {"P013_002", "003", "game/03_minigames/p013/dish"},
        {"P013_003", "001", "game/03_minigames/p013/dish"},
        {"P013_004", "006", "game/03_minigames/p013/dish"},
        {"P014_001", "001", "game/03_minigames/p014/diyshape"},
        {"P014_002", "002", "game/03_minigames/p014/diyshape"},
        {"P014_003", "003", "game/03_minigames/p014/diyshape"},
        {"P014_004", "004", "game/03_minigames/p014/diyshape"},
        {"P015_001", "002", "game/03_minigames/p015/muju"},
        {"P015_002", "004", "game/03_minigames/p015/muju"},
        {"P015_003", "005", "game/03_minigames/p015/muju"},
        {"P015_004", "006", "game/03_minigames/p015/muju"},
        {"P016_001", "006", "game/03_minigames/p016/deco"},
        {"P016_002", "007", "game/03_minigames/p016/deco"},
        {"P016_003", "005", "game/03_minigames/p016/deco"},
        {"P016_004", "001", "game/03_minigames/p016/deco"},
    };
    for (const BranchRecipe& row : rows) Table::add(row);
}
