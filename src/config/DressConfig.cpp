/*
 * Builds the heroine's dress table when the language name has changed or nothing is built yet.
 */
#include "config/DressConfig.h"

void DressConfig::InitData() {
    using Table = ConfigDataTemplate<DressConfig>;
    if (!Table::needsBuild()) return;
    const DressConfig rows[] = {
        {"mirra_crown", "", "", "crown", "{0, 630}"},
        {"mirra_dress", "", "",
         "arml#armlq#armls#armlx#armr#armrq#armrs#armrx#bodyhs#bodyhx#bodyqs#bodyqx#bows#bowx#shoesl#shoesr#skirt#skirth",
         "{0, 304}"},
        {"mirra_hair", "mirra", "", "", "{0, 635}"},
        {"mirra_apron", "", "", "aprons#apronx#aprony#apronyx", "{0, 304}"},
        {"mirra_mask", "", "", "mask#maskh", "{0, 590}"},
        {"mirra_necklace", "", "", "jl#jr#jz#necklace#scarf", "{0, 490}"},
    };
    for (const DressConfig& row : rows) Table::add(row);
    // The ten blank rows share the key "", so one stays and the table ends with seven entries.
    Table::addBlankRows(10);
}
