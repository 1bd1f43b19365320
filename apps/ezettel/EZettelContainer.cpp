#include "apps/ezettel/EZettelContainer.h"

EZettelContainer::EZettelContainer(QDMainFrame* f, const char* folderName, const char* variableName)
    : frame(f), folder(folderName ? folderName : ""), name(variableName ? variableName : "") {}

EZettelContainer* EZettelContainer::Factory(int, QDMainFrame*, const char*, const char*) {
    // No strip kind is built by type here yet; 232 never is.
    return nullptr;
}
