// Closes the interactive-document application's working state in main
// memory. Called once when the presentation manager is created.
#pragma once

int Close_eZetMCS();
