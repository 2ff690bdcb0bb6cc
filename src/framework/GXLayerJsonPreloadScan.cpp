// What a request needs: the layout scans by format, skeletons and atlas pages. Workers run all of it.
#include "engine/files/FileUtils.h"
#include "framework/GXLayerJson.h"
#include "framework/GXLayerJson1x.h"
#include "framework/GXLayerJson2x.h"
#include "framework/GXLayerJsonPreload.h"
#include "framework/GXUtils.h"

void PreloadJsonResourceInfo::addTextureFile(const std::string& path) {
    // A missing picture is dropped here without a message, and the set drops repeats, so the batch
    // holds each path once.
    if (!path.empty() && engine::FileUtils::getInstance()->isFileExist(path)) textureFiles.add(path);
}

void PreloadJsonResourceInfo::addSkeleton(const std::string& jsonFile, const std::string& atlasFile) {
    // Without the skeleton file its atlas is not read either, so no page pictures are loaded for
    // it.
    if (jsonFile.empty() || !engine::FileUtils::getInstance()->isFileExist(jsonFile)) return;
    GXLayerJsonPreload::parseAtlasFile(atlasFile, this);
    skeletonFiles.add({jsonFile, atlasFile});
}

void GXLayerJsonPreload::parseJson(PreloadJsonResourceInfo* result) {
    const std::string& file = result->preloadInfo->file;
    engine::Json* json = GXLayerJson::readJsonFromFile(file);
    // The sets stay empty, yet the request still completes: the main thread treats it as an empty
    // batch.
    if (!json) return;
    if (GXLayerJson::isJson1x(json)) GXLayerJson1x::parseJsonPreloadRoot(json, file, result);
    else GXLayerJson2x::parseJsonPreloadRoot(json, result);
    GXLayerJson::disposeJson(json);
}

void GXLayerJsonPreload::parseSpineJson(PreloadJsonResourceInfo* result) {
    const PreloadInfo& request = *result->preloadInfo;
    parseAtlasFile(request.atlasFile, result);
    // The pair is added without an existence test, so a skeleton request always gets its second
    // round.
    result->skeletonFiles.add({request.file, request.atlasFile});
}

bool GXLayerJsonPreload::parseAtlasFile(const std::string& atlasFile, PreloadJsonResourceInfo* result) {
    const std::string text = GXLayerJson::readJsonFileData(atlasFile);
    const std::string folder = GXUtils::getFilePath(atlasFile);
    // A page line follows an empty line; atlas files begin with one, so the first line is never a page.
    bool afterEmptyLine = false;
    size_t start = 0;
    while (start < text.size()) {
        // Take the lines "", "hero.png", "size: 64,64". The empty line sets the flag, "hero.png"
        // is added as a page and clears it, and the size line is passed over.
        size_t end = text.find('\n', start);
        // A last line without a newline is still read; start then lands past the end and stops the
        // loop.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // With Windows line ends an empty line would otherwise hold "\r" and not count as empty,
        // and page names would end in it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && afterEmptyLine) result->addTextureFile(folder + line);
        afterEmptyLine = line.empty();
        start = end + 1;
    }
    return true;
}
