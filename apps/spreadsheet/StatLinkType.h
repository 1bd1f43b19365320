// The statistics link setting a spreadsheet keeps: 1 while statistics
// results shown beside the sheet follow changes of its cells, 0 while they
// do not (2 reads as "no sheet" where one is asked for).
#pragma once

using StatLinkType = int;
