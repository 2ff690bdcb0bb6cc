#include "framework/GXServiceActions.h"
#include "framework/GXUtils.h"
#include "framework/GXUtilsPayload.h"

using gxpayload::flag;
using gxpayload::text;

namespace {

/// "x,y,width,height" in device pixels, the position converted with alignment 1.
std::string deviceRect(const engine::Rect& rect) {
    return gxpayload::format("%d,%d,%d,%d", GXUtils::design2RuntimeX(rect.origin.x, 1),
                             GXUtils::design2RuntimeY(rect.origin.y, 1), GXUtils::design2RuntimeW(rect.size.width),
                             GXUtils::design2RuntimeH(rect.size.height));
}

/// A picker of the camera request: no source, no flags, the opening kind followed by the flag.
void pickPhoto(int argument, const GXUtils::ActionCallback& callback, const char* opening, bool pickFlag) {
    const std::string extra = opening + std::string(flag(pickFlag));
    GXUtils::showARCamera(argument, "", false, false, false, false, callback, false, extra.c_str());
}

}  // namespace

void GXUtils::showARCamera(int argument, const char* source, bool first, bool second, bool third, bool fourth,
                           const ActionCallback& callback, bool fifth, const char* extra) {
    const std::string payload = gxpayload::join(
        {text(source), flag(first), flag(second), flag(third), flag(fourth), flag(fifth), text(extra)}, "|");
    callaction_void_callback(ACTION_CAMERA, argument, payload.c_str(), callback);
}

void GXUtils::selectPhotoFromDeviceAlbum(int argument, const ActionCallback& callback, bool pickFlag) {
    pickPhoto(argument, callback, "OPEN_ALBUM,", pickFlag);
}

void GXUtils::selectPhotoFromDeviceCamera(int argument, const ActionCallback& callback, bool pickFlag) {
    pickPhoto(argument, callback, "OPEN_CAMERA,", pickFlag);
}

void GXUtils::playVideo(const char* file, const ActionCallback& callback, const char* extra, const engine::Rect& first,
                        const engine::Rect& second) {
    const std::string payload = gxpayload::join({text(file), text(extra), deviceRect(first), deviceRect(second)}, "|");
    callaction_void_callback(ACTION_PLAY_VIDEO, 0, payload.c_str(), callback);
}

void GXUtils::talkingStartRecord(float first, float second, float third, bool recordFlag, float fourth, int argument,
                                 const ActionCallback& callback) {
    const std::string payload =
        gxpayload::format("%f,%f,%f,%c,%f", first, second, third, recordFlag ? '1' : '0', fourth);
    callaction_void_callback(ACTION_TALKING_START_RECORD, argument, payload.c_str(), callback);
}

void GXUtils::talkingStopRecord() { gxpayload::send(ACTION_TALKING_STOP_RECORD, ""); }

void GXUtils::talkingStartPlayLast(float value, int argument, const ActionCallback& callback) {
    callaction_void_callback(ACTION_TALKING_START_PLAY_LAST, argument, gxpayload::format("%f", value).c_str(), callback);
}

void GXUtils::talkingStopPlaying(bool stopFlag) { gxpayload::send(ACTION_TALKING_STOP_PLAYING, flag(stopFlag)); }

void GXUtils::playVibrateEffect() { gxpayload::send(ACTION_VIBRATE, ""); }

void GXUtils::playUIImpactFeedback(int strength) { gxpayload::send(ACTION_IMPACT_FEEDBACK, std::to_string(strength)); }
