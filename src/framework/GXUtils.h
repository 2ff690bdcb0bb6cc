#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/actions/MoveActions.h"
#include "framework/GXActionList.h"
#include "java/NativeEntry.h"

namespace engine {
class Node;
class ParticleSystemQuad;
class Scene;
class TransitionScene;
}  // namespace engine
class GXUtilsTimer;

/// An Android permission; the values travel as their decimal numbers, whose meaning is agreed with the Java
/// side.
enum class AndroidPermission : int {};

/// Alignment of the design-to-device conversions: 1 and 2 shift by the viewport offset, any other value
/// converts plainly.
using GXAlignment = int;

/// The framework's static helpers; never instantiated. Unless a group says otherwise, they keep no state
/// and report failure through their result (empty text, -1, false) without logging.
class GXUtils {
public:
    GXUtils() = delete;

    // ---- capture state: set only by the screen capture while it renders a node into a texture ----

    /// True only while a capture renders; clipping layers then clip in the capture's texture.
    static bool s_isCaptureScreen;
    /// Whether the capture in progress renders at frame size (device pixels) rather than design points.
    static bool s_isCaptureScreenFrameSize;
    /// The captured node's temporary position during the capture; zero otherwise.
    static engine::Vec2 s_isCaptureScreenOffset;

    // ---- time and random numbers ----

    /// Wall-clock milliseconds since the epoch, read through the engine's clock (virtual in tests).
    static int64_t millisecond();
    /// Seeds the standard library's process-wide generator with the current wall-clock time in seconds.
    static void randomize();
    /// 0 when n is 0 (nothing drawn); otherwise the generator's next draw modulo n (0 .. n-1 for a
    /// positive n).
    static int randomInt(int n);

    // ---- Java bridge (engine thread): requests, answers and the one stored callback ----

    /// Where an unhandled answer goes: (result, data); the data text is valid only during the call.
    using ActionCallback = std::function<void(int result, const char* data)>;

    /// The Java side's answer to the action; "" when it has no answer or the method is not found. A null
    /// payload travels as "".
    static std::string callaction_retstr(int action, const char* payload);
    /// Sends the action; nothing is sent when the method is not found. A null payload travels as "".
    static void callaction_void(int action, const char* payload);
    /// Records the action as the last callback action, stores a copy of the callback in place of the
    /// previous one (destroyed uncalled; an empty one leaves no callback, so a pending answer is dropped),
    /// then sends the request. Answers the bridge does not handle reach the stored callback on the next
    /// scheduler tick; it stays stored for later answers. The callback stays stored when the method is not
    /// found, though nothing is sent.
    static void callaction_void_callback(int action, int argument, const char* payload,
                                         const ActionCallback& callback);
    /// Acts on the last answer's type as the bridge's answer table says (effects at once, notifications
    /// relayed 0.1 s later); true when the type is one the bridge handles itself.
    static bool handleActionCallback();
    /// Destroys the stored callback without calling it; a pending answer then reaches nobody.
    static void clearActionCallback();
    /// The action of the last callback request; -1 before any.
    static int getLastActionCallbackType();
    /// Binds `Java_gx_utils_GXUtils_cppcallback` as the native method the Java side answers through;
    /// calling it again changes nothing. `start` calls it.
    static void bindNativeCallback();

    // ---- start-up (engine thread) ----

    /// The framework's one-time start, before any advertising or more-games call: binds the native
    /// callback, makes the utility timer when there is none, and moves the first-run flags once per launch
    /// ("isFirstRunAfterInstall2" false at the first launch, "isFirstRunAfterInstall" false at the second),
    /// flushing the store. Later calls only rebind. The arguments change nothing.
    static void start(const char* packageName, unsigned number);
    /// The stored "isFirstRunAfterInstall" (true for the whole first launch).
    static bool isFirstRunAfterInstall();
    /// The stored "isFirstRunAfterInstall2" (true only on the first launch before `start`).
    static bool isInstallRun();

    // ---- Android permissions ----

    /// The values in decimal joined by ","; "" for an empty list.
    static std::string permission2Str(const std::vector<AndroidPermission>& permissions);
    /// Remembers the list as the last requested one (the permission answer's relay carries it), asks the
    /// Java side for the permissions and logs the request. The answer arrives as type 6002.
    static void requestAndroidPermission(const std::vector<AndroidPermission>& permissions);
    /// The same with a list of one.
    static void requestAndroidPermission(AndroidPermission permission);

    // ---- tap throttle, dates, uptime (engine thread) ----

    /// True, and the key's time set to now, when the key has no time yet, more than `intervalMs` has passed
    /// since its time, or its time lies ahead of now (the clock was set back); else false and the time
    /// stays, so steady tapping is accepted once per interval. Keys are free text and never forgotten.
    static bool canClick(const std::string& key, int64_t intervalMs);
    /// The local date as "%Y%m%d" (8 digits).
    static std::string getSystemYMD();
    /// The local date and time as "%Y%m%d%H%M%S" (14 digits).
    static std::string getSystemYMDHMS();
    /// The integer the Java side answers to the uptime query (its leading decimal digits); 0 when it has none.
    static int64_t getSystemUptime();

    // ---- scene change and particles (engine thread) ----

    /// Replaces the running scene (or runs the first one): through a fade via black of `fadeSeconds` when
    /// that is not 0, else at once. A null scene changes nothing.
    static void showScene(engine::Scene* scene, float fadeSeconds);
    /// Replaces the running scene with the transition; null changes nothing.
    static void showScene(engine::TransitionScene* transition);
    /// A particle system of the property-list file added to the parent at the z-order under the file name as
    /// node name, auto-removed when finished as asked, scaled and rotated (degrees) as given and placed at
    /// `position`, or when `centred` at the centre of the parent's content rectangle for a framework parent,
    /// else at half its content size. Null, with nothing added, for a null parent or a file that does not
    /// load.
    static engine::ParticleSystemQuad* playParticle(const std::string& file, engine::Node* parent, int zOrder,
                                                    bool autoRemove, bool centred, const engine::Vec2& position,
                                                    float scale, float rotation);

    // ---- files and folders ----

    /// Whether the engine's file lookup finds the file (relative paths go through the search paths).
    static bool fileExists(const std::string& path);
    /// The writable folder, then the sub-folder and a "/" when `sub` is non-empty; every missing level is
    /// created (mode 0755). A null `sub` gives the writable folder alone.
    static std::string getWritableFolderPath(const char* sub);
    /// The same as `getWritableFolderPath`.
    static std::string getCachesFolderPath(const char* sub);
    /// The folder the Java side keeps temporary files in (screenshots, photos), as it answers. Engine thread.
    static std::string getTemporaryFolderPath();
    /// Removes the file; 0 on success, non-zero on failure.
    static int deleteFile(const std::string& path);
    /// Copies the source's bytes over the target (created or replaced whole); false, with the target left
    /// as it was, when the source cannot be read or the target cannot be written.
    static bool copyFile(const std::string& source, const std::string& target);
    /// Appends folder + "/" + name for each plain file of the folder whose name ends with `suffix` and does
    /// not start with "."; shared storage is listed by the Java side. Sort mode 1 then sorts the whole
    /// list byte-wise, mode 2 reverses it, other modes leave it. Engine thread.
    static void getFolderFiles(const std::string& folder, std::vector<std::string>& files, const std::string& suffix,
                               int sortMode);

    // ---- numbered file names ----

    /// prefix + number zero-padded to `digits` + extension (".png" when null); never truncates.
    static std::string createFileName(const std::string& prefix, int number, int digits, const char* extension);
    /// prefix + a + "-" + b, each zero-padded to `digits`, + ".png".
    static std::string createFileNameSuffix(const std::string& prefix, int a, int b, int digits);
    /// `count` owned buffers (at least 100 bytes each) holding `createFileName` (prefix, first + i, digits,
    /// null); the caller frees the array with `deleteFileList`. Null when count is not positive.
    static char** createFileList(const std::string& prefix, int count, int first, int digits);
    /// Frees the `count` buffers of a `createFileList` array and the array; null is ignored.
    static void deleteFileList(char** list, int count);

    // ---- picture-name suffixes and paths ----

    /// The path with its last `suffix` removed, when that suffix lies after the last "/" and the path has a
    /// "."; a suffix inside the extension takes the rest of the path with it.
    static std::string removeFileSuffix(const std::string& path, const std::string& suffix);
    /// `removeFileSuffix`, then suffix + extra inserted before the last "."; unchanged without a ".".
    static std::string addFileSuffix(const std::string& path, const std::string& suffix, const std::string& extra);
    /// As above with the number in decimal as the extra text: ("pic_1.png", "_", 2) gives "pic_2.png".
    static std::string addFileSuffix(const std::string& path, const std::string& suffix, int number);
    /// The path up to and including its last "/"; "" without one.
    static std::string getFilePath(const std::string& path);
    /// The path after its last "/"; the whole path without one.
    static std::string getFileName(const std::string& path);
    /// The file name without extension read as a decimal integer (0 when not numeric); -1 when the path
    /// has no "/" or no ".".
    static int getFileNameNo(const std::string& path);

    // ---- strings (a null text reads as "") ----

    /// Replaces the first `from` in `text`; false when there is none.
    static bool replace(std::string& text, const std::string& from, const std::string& to);
    /// A copy of the text with its first `from` replaced.
    static std::string replace(const char* text, const char* from, const char* to);
    /// Replaces the first `from` again and again until none is left; an empty `from` changes nothing, and
    /// a `to` holding `from` is applied in one forward pass. False (logged, text as far as it got) only for
    /// the inputs that would never settle.
    static bool replaceAll(std::string& text, const std::string& from, const std::string& to);
    /// A copy of the text with `replaceAll` applied.
    static std::string replaceAll(const char* text, const char* from, const char* to);
    /// Whether the text begins with the prefix; an empty prefix always does.
    static bool startWith(const std::string& text, const std::string& prefix);
    /// Whether the text ends with the suffix; an empty suffix always does.
    static bool endWith(const std::string& text, const std::string& suffix);
    /// Whether the two are byte-wise equal.
    static bool equals(const std::string& text, const char* other);
    /// Whether the two are byte-wise equal.
    static bool equals(const char* text, const char* other);
    /// Appends the pieces between runs of separator characters (the list is not cleared); a leading run
    /// yields an empty first piece, a trailing run nothing.
    static void split(const std::string& text, const std::string& separators, std::vector<std::string>& pieces);
    /// Appends the number in decimal, zero-padded to at least `minDigits` characters (a minus sign counts as
    /// one); longer numbers are never truncated.
    static void stringAddInt(std::string& text, int64_t number, int minDigits);
    /// A copy of the text with the number appended as above: ("key", 12, 1) gives "key12", ("P", 5, 3) "P005".
    static std::string stringAddInt(const std::string& text, int64_t number, int minDigits);
    /// Appends the comma-separated integers of the text (the list is not cleared): "3,10,7" gives 3, 10, 7;
    /// an empty field joins the next one ("1,,2" gives 1, 0).
    static void parseIntString(const std::string& text, std::vector<int>& numbers);

    // ---- design and device coordinates (engine thread; the GL view's scale and viewport) ----

    /// Design x to frame pixels: viewport x + x * scale x, plus the viewport x again for alignment 2,
    /// minus it for alignment 1; truncated toward zero.
    static int design2RuntimeX(float x, GXAlignment alignment);
    /// The same on y.
    static int design2RuntimeY(float y, GXAlignment alignment);
    /// Design width to frame pixels, truncated toward zero.
    static int design2RuntimeW(float width);
    /// Design height to frame pixels, truncated toward zero.
    static int design2RuntimeH(float height);
    /// Frame pixels to design width.
    static float runtime2DesignW(float width);
    /// Frame pixels to design height.
    static float runtime2DesignH(float height);

    // ---- rectangles and angles ----

    /// Scales the rectangle in place about its centre.
    static void zoomRect(engine::Rect& rect, float factor);
    /// Radians to degrees.
    static float radianToDegree(float radians);
    /// Degrees to radians.
    static float degreeToRadian(float degrees);
    /// The slope angle of the line through a and b in radians, -pi/2 .. pi/2 (0 when level, pi/2 when
    /// upright).
    static float twoPointRadian(const engine::Vec2& a, const engine::Vec2& b);
    /// Direction of the vector from b to a in radians, counter-clockwise from +x, 0 .. 2 pi (pi for equal
    /// points).
    static float twoPointRadianNormal(const engine::Vec2& a, const engine::Vec2& b);
    /// `twoPointRadianNormal` in degrees.
    static float twoPointDegreeNormal(const engine::Vec2& a, const engine::Vec2& b);
    /// Unsigned angular distance in degrees between two angles that differ by at most 360.
    static float subDegree(float a, float b);

    // ---- node boxes and anchors (engine thread) ----

    /// The node's bounding box in world space; the bounding box itself for a node without parent, the
    /// zero rectangle for null.
    static engine::Rect calculateAABBInWorld(const engine::Node* node);
    /// The smallest rectangle holding the rectangle and the node's world box; the rectangle for null.
    static engine::Rect combineAABBInWorld(const engine::Rect& rect, const engine::Node* node);
    /// The union of the nodes' world boxes, up to the first null; the zero rectangle when `first` is null.
    template <typename... Nodes>
    static engine::Rect combineAABBInWorld(const engine::Node* first, Nodes... rest) {
        const engine::Node* const nodes[] = {first, rest..., nullptr};
        return combineAABBInWorldOf(nodes);
    }
    /// Moves the anchor and shifts the position so that an unrotated, unskewed node stays in place.
    static void setNodeAnchorPoint(engine::Node* node, const engine::Vec2& anchor);
    /// Moves the anchor and repositions the node so that it stays in place however it is transformed;
    /// a node without parent, or one ignoring its anchor for positioning, only gets the anchor.
    static void setNodeAnchorPoint2(engine::Node* node, const engine::Vec2& anchor);

    // ---- measures along a node's chain of ancestors ----

    /// True when the node and every ancestor up to the root are visible; a null node counts as visible.
    static bool isVisibleInParent(const engine::Node* node);
    /// (product of x scales, product of y scales) over the node and its ancestors; (1, 1) for null.
    static engine::Vec2 getNodeToWorldScale(const engine::Node* node);
    /// Sum of the rotations in degrees over the node and its ancestors; 0 for null.
    static float getNodeToWorldRotation(const engine::Node* node);
    /// (sum of x rotation skews, sum of y rotation skews) in degrees over the node and its ancestors.
    static engine::Vec2 getNodeToWorldRotationXY(const engine::Node* node);

    // ---- child searches (engine thread) ----

    /// The direct child with the tag, else the first match searching each child's subtree in order; null
    /// when none (or for a null node).
    static engine::Node* findChildByTag(engine::Node* node, int tag);
    /// The same search for a name starting with the prefix.
    static engine::Node* findChildByNameStartWith(engine::Node* node, const std::string& prefix);

    // ---- owned point arrays ----

    /// A new list with a new copy of every point in order (null stays null); the caller owns both.
    static std::vector<engine::Vec2*>* cloneCcpArray(const std::vector<engine::Vec2*>& points);
    /// Frees every point and empties the list.
    static void clearCcpArray(std::vector<engine::Vec2*>& points);
    /// Frees every point and the list itself; null is ignored.
    static void releaseCcpArray(std::vector<engine::Vec2*>* points);

    // ---- text parsers ----

    /// Reads "{x,y}" (any first and last character) into x and y; a missing number reads as 0, and a text
    /// without "," (or null) leaves both unchanged.
    static void parsePositionCString(const char* text, float& x, float& y);
    /// The same on a string.
    static void parsePositionString(const std::string& text, float& x, float& y);
    /// Reads "r|g|b" (each kept to its low 8 bits); black without two "|".
    static engine::Color3B parseColorString(const std::string& text);

    // ---- bezier path files: property lists of "points" ("anchor|in-handle|out-handle") and "curves"
    // (comma-separated indices into "points"); an unreadable file gives no curves ----

    /// For each curve, the records of its anchors in order (end position = anchor, first control = in-handle,
    /// second control = out-handle); indices outside "points" are skipped.
    static std::vector<std::vector<engine::ccBezierConfig>> preReadBezierPlist(const std::string& file);
    /// For each curve, points about `spacing` apart along each segment, then the curve's last anchor; a curve
    /// of fewer than two anchors gives none. `samples` steps estimate each segment's length.
    static std::vector<std::vector<engine::Vec2>> readBezierPonitsFromPlist(const std::string& file, int spacing,
                                                                           int samples);
    /// For each curve, a place at its first anchor, then a bezier move of `duration` seconds to each next one,
    /// controlled by the out-handle of the entry before it in "points" and its own in-handle; when `closed`,
    /// the last move joins the file's last anchor back to its first. A move that would need an entry outside
    /// "points" is skipped. Engine thread.
    static std::vector<GXActionList> readBezierActionPlist(const std::string& file, float duration, bool closed);
    /// The same with every point of "points" moved by one offset, so that the first anchor lands at
    /// `firstAnchorAt`.
    static std::vector<GXActionList> readBezierActionPlist(const std::string& file, float duration, bool closed,
                                                           const engine::Vec2& firstAnchorAt);
    /// The records of "points" in file order (end position = anchor, first control = in-handle, second
    /// control = out-handle).
    static std::vector<engine::ccBezierConfig> readBezierAnchors(const std::string& file);
    /// The segment onto `to` leaving `from`: `to`'s anchor, `from`'s out-handle, then `to`'s in-handle.
    static engine::ccBezierConfig bezierSegment(const engine::ccBezierConfig& from, const engine::ccBezierConfig& to);
    /// Appends points of the cubic bezier p0..p3 about `spacing` apart (the length estimated over `samples`
    /// steps, at least 2), from p0 on; p3 itself is not appended.
    static void getPointVector(std::vector<engine::Vec2>& points, const engine::Vec2& p0, const engine::Vec2& p1,
                               const engine::Vec2& p2, const engine::Vec2& p3, int spacing, int samples);

    // ---- utility timer and delayed calls (engine thread) ----

    /// The one scheduling object of the framework, made at first need and never destroyed; delayed calls
    /// and sound fades are scheduled with it as target.
    static GXUtilsTimer* utilsTimer();
    /// Runs the function once, `seconds` later, with that tick's elapsed time; the same as
    /// `GXUtilsTimer::delayExecute`.
    static void delayExecute(float seconds, const std::function<void(float)>& function);

    // ---- background music (engine thread; the music always ignores the global volume factor) ----

    /// Plays the file looping (silent while music is muted) and returns its audio id; the same file while
    /// its sound is still held keeps that id, volume and state. Another file stops the previous music.
    static int playBackgroundMusic(const std::string& file, float volume);
    /// Stops the music and forgets its id and file.
    static void stopBackgroundMusic();
    /// Keeps the music volume and, unless music is muted, applies it to the music.
    static void setBackgroundMusicVolume(float volume);
    /// The music volume last set or reached by a fade.
    static float getBackgroundMusicVolume();
    /// Pauses the music; nothing without one.
    static void pauseBackgroundMusic();
    /// Resumes a paused music; nothing without one.
    static void resumeBackgroundMusic();
    /// The music's audio id; -1 when there is none.
    static int getBackgroundMusicId();
    /// The music mute switch, read from "isBGMusicMute" at the first query.
    static bool getIsBGMusicMute();
    /// Stores and flushes a changed switch and silences or restores a playing music.
    static void setIsBGMusicMute(bool mute);

    // ---- effect mute and game sound ----

    /// The effect mute switch, read from "isEffectMute" at the first query.
    static bool getIsEffectMute();
    /// Stores and flushes a changed switch and sets the global factor to 0 or 1 for every sound but the
    /// music.
    static void setIsEffectMute(bool mute);
    /// Silences every sound, the music included, through the global factor.
    static void pauseGameSound();
    /// Gives the music its volume back unless it is muted, then the effects unless they are muted.
    static void resumeGameSound();
    /// Pauses every playing sound (the application going to the background).
    static void pauseSound3x();
    /// Resumes every paused sound.
    static void resumeSound();

    // ---- effect registry: files under short keys, in registration order ----

    /// The file name after its last "/" and before its last ".": "sound/camera.mp3" gives "camera".
    static std::string getEffectKeyByFileName(const std::string& file);
    /// Registers and preloads an existing file under the key (a key may repeat); a missing file is
    /// logged and not registered.
    static void addEffect(const std::string& key, const std::string& file);
    /// Registers the file under its own key.
    static void addEffect(const std::string& file);
    /// Registers the file under its own key unless that key is registered already.
    static void addEffectOnce(const std::string& file);
    /// The position of the first registration under the key; -1 when none.
    static int getEffectIndexByKey(const std::string& key);
    /// The file of the first registration under the key; "" when none.
    static std::string getEffectFileNameByKey(const std::string& key);
    /// Frees the file's decoded sound (its playing sounds stop); registrations stay.
    static void releaseEffect(const std::string& file);
    /// `releaseEffect` of the key's file when the key is registered.
    static void releaseEffectByKey(const std::string& key);
    /// Frees and unregisters every registered file not in the list (whole-text comparison); what stays
    /// keeps its order and keys.
    static void clearAllEffectExcept(const std::vector<std::string>& files);
    /// The same with the texts up to the first null; a null first text keeps nothing.
    template <typename... Files>
    static void clearAllEffectExcept(const char* first, Files... rest) {
        const char* const files[] = {first, rest..., nullptr};
        clearAllEffectExceptOf(files);
    }
    /// Frees and unregisters every registered effect.
    static void clearEffect();
    /// The same as `clearEffect`.
    static void clearAllEffect();

    // ---- playing and controlling effects ----

    /// Plays the registered file at the index (times the global factor); -1 for an index out of range.
    static int playEffectForceByIndex(int index, bool loop, float volume);
    /// `playEffectForceByIndex`, silent while effects are muted.
    static int playEffectByIndex(int index, bool loop, float volume);
    /// `playEffectByIndex` of the key's first registration; -1 for an unknown key.
    static int playEffect(const std::string& key, bool loop, float volume);
    /// `playEffectForceByIndex` of the key's first registration; -1 for an unknown key.
    static int playEffectForce(const std::string& key, bool loop, float volume);
    /// Stops the sound; unknown ids do nothing, as for pause and resume.
    static void stopEffect(int audioId);
    /// Pauses a starting or playing sound.
    static void pauseEffect(int audioId);
    /// Resumes a paused sound.
    static void resumeEffect(int audioId);
    /// Stops every sound but the music.
    static void stopAllEffect();
    /// Pauses every playing sound but the music.
    static void pauseAllEffect();
    /// Resumes every paused sound but the music.
    static void resumeAllEffect();
    /// Stops every sound that is neither listed nor the music.
    static void stopAllEffectExcept(const std::vector<int>& audioIds);
    /// The same with the first id (always taken, even 0) and the following ones up to the first 0.
    template <typename... Ids>
    static void stopAllEffectExcept(int first, Ids... rest) {
        const int audioIds[] = {first, rest..., 0};
        stopAllEffectExceptOf(audioIds);
    }
    /// Whether the sound is starting or playing.
    static bool isEffectPlaying(int audioId);
    /// Whether the sound is paused.
    static bool isEffectPaused(int audioId);
    /// Whether the audio engine still holds the sound.
    static bool isEffectPlayingOrPaused(int audioId);

    // ---- volume fades on the utility timer ----

    /// Ramps the sound's volume (times the global factor) from what it has at the first run, `delay`
    /// seconds from now, to the target over `duration` seconds; at the end sets the target (for the music
    /// also the music volume), stops the sound when `stop` is set and calls the callback. Returns the
    /// fade's key.
    static std::string setEffectVolumeFadeTo(int audioId, float duration, float targetVolume, float delay, bool stop,
                                             const std::function<void()>& callback);
    /// A fade to 0 that stops the sound.
    static std::string stopEffectFadeOut(int audioId, float duration, float delay, const std::function<void()>& callback);
    /// Ends the fade where it is: the volume stays, no stop, no callback.
    static void breakEffectVolumeFade(const std::string& key);

    /// Puts the music, mute, registry, fade and delayed-call state back as a fresh process has it. Tests.
    static void resetSoundAndTimerStateForTesting();
    /// Puts the bridge (stored callback, last callback action, answers, started flag, last requested
    /// permissions) and the tap-throttle times back as a fresh process has them. Tests.
    static void resetBridgeAndClickStateForTesting();

private:
    static engine::Rect combineAABBInWorldOf(const engine::Node* const* nodes);
    static void clearAllEffectExceptOf(const char* const* files);
    static void stopAllEffectExceptOf(const int* audioIds);
    static void finishFade(int audioId, float targetVolume, bool stop, const std::function<void()>& callback);

    /// One answer of the Java side as the bridge keeps it.
    struct ActionAnswer {
        int result = 0;
        int type = 0;
        std::string data;
    };
    /// Relays a handled answer's notification 0.1 s from now.
    static void relayActionAnswer(int type, const std::string& data);

    friend class GXUtilsTimer;
    friend void ::Java_gx_utils_GXUtils_cppcallback(JNIEnv* env, jclass cls, jint result, jstring data, jint type);
    static ActionCallback s_actionCallback;
    static int s_lastActionCallbackType;
    /// The answer `handleActionCallback` acts on; its data is dropped once it has been acted on.
    static ActionAnswer s_lastAnswer;
    /// The unhandled answer waiting for the next tick; kept apart, so an answer handled meanwhile never
    /// touches it, while a later unhandled one replaces it.
    static ActionAnswer s_pendingAnswer;
    static bool s_hasPendingAnswer;
    static bool s_isStarted;
    static std::vector<AndroidPermission> s_permissionListCache;
    /// The time of the last accepted `canClick` under each key, in wall-clock milliseconds.
    static std::map<std::string, int64_t> s_canClickLastTimeMap;

    static GXUtilsTimer* s_utilsTimer;
    /// Numbers the "_utilsTimer" keys of delayed calls.
    static int s_delayedCallCount;
    /// Numbers the "_effectTimer" keys of fades.
    static int s_fadeCount;

    static std::string s_currentBGMusic;
    static int s_bgMusicEffectId;
    /// A music was started and not stopped.
    static bool s_bgMusicIsPlaying;
    static float s_bgMusicVolume;
    /// Cached mute switches: -1 not read yet, else 0 or 1.
    static int s_bgMusicMute;
    static int s_effectMute;
    /// Effect keys and files, position for position.
    static std::vector<std::string> s_effectKeyVector;
    static std::vector<std::string> s_effectVector;
};
