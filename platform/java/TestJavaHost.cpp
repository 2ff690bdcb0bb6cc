/*
 * Plays the Java side from memory: each call is recorded first, then answered from tables keyed by
 * action number. A text query returns its table entry at once, while a callback request sends its
 * scripted reply back through the bridge, either inside the request or on a later frame. The
 * setters for single queries only format a value and store it as such a text. A scripted entry
 * stays until it is replaced, so it answers every later call of its action.
 */
#include "java/TestJavaHost.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "java/FolderListing.h"
#include "java/JavaProtocol.h"

namespace engine {
namespace {

const char* yesNo(bool yes) { return yes ? "Y" : "N"; }

}  // namespace

// Only the methods played as absent are stored, so a new host with an empty set has them all.
bool TestJavaHost::hasMethod(JavaMethod method) const { return missing_.count(method) == 0; }

void TestJavaHost::actionVoid(int action, const std::string& payload) {
    record(JavaMethod::ActionVoid, action, 0, payload);
}

void TestJavaHost::actionVoidCallback(int action, int argument, const std::string& payload) {
    // Recorded before answering: an answer sent inside this call may cause further requests, and
    // those must come later in the list.
    record(JavaMethod::ActionVoidCallback, action, argument, payload);
    const auto reply = replies_.find(action);
    if (reply == replies_.end()) return;
    // A delay of 2 on a request made in frame 10 posts the answer for frame 12; 0 answers before
    // this call returns.
    if (reply->second.delayFrames == 0)
        answerJava(reply->second.answer);
    else
        postJavaAnswer(javaFrameNumber() + reply->second.delayFrames, reply->second.answer);
}

std::string TestJavaHost::actionRetString(int action, const std::string& payload) {
    record(JavaMethod::ActionRetString, action, 0, payload);
    const auto text = texts_.find(action);
    return text == texts_.end() ? std::string() : text->second;
}

void TestJavaHost::setMethodFound(JavaMethod method, bool found) {
    if (found)
        missing_.erase(method);
    else
        missing_.insert(method);
}

void TestJavaHost::setAllMethodsFound(bool found) {
    for (JavaMethod method : {JavaMethod::ActionVoid, JavaMethod::ActionVoidCallback, JavaMethod::ActionRetString})
        setMethodFound(method, found);
}

// The matches are copies, so they stay usable after `clearRequests`.
std::vector<JavaRequest> TestJavaHost::requestsFor(int action) const {
    std::vector<JavaRequest> matching;
    for (const JavaRequest& request : requests_)
        if (request.action == action) matching.push_back(request);
    return matching;
}

void TestJavaHost::scriptText(int action, std::string answer) { texts_[action] = std::move(answer); }

bool TestJavaHost::scriptReply(int action, int result, std::string data, int delayFrames) {
    // A refusal stores nothing, so an earlier reply scripted for the action stays in force.
    if (result == JavaResult::PurgeTextures) {
        log("test Java host: refused to script result %d for action %d (it would purge textures)", result, action);
        return false;
    }
    // The answer's type is the action number itself, which ties it to the request it answers.
    replies_[action] = Reply{JavaAnswer{result, std::move(data), action}, delayFrames};
    return true;
}

void TestJavaHost::post(int64_t frame, JavaAnswer answer) { postJavaAnswer(frame, std::move(answer)); }

void TestJavaHost::grantRewardVideo(int64_t frame) {
    post(frame, JavaAnswer{0, "", JavaAnswerType::RewardVideoGranted});
}

void TestJavaHost::setNetworkAvailable(bool available) { scriptText(JavaAction::NetworkAvailable, yesNo(available)); }

void TestJavaHost::setStoreName(std::string name) { scriptText(JavaAction::StoreName, std::move(name)); }

void TestJavaHost::setChannelName(std::string name) { scriptText(JavaAction::ChannelName, std::move(name)); }

void TestJavaHost::setTemporaryFolder(std::string folder) { scriptText(JavaAction::TemporaryFolder, std::move(folder)); }

void TestJavaHost::setAlbumFolder(std::string folder) { scriptText(JavaAction::AlbumFolder, std::move(folder)); }

void TestJavaHost::setAdsSize(int width, int height) {
    // A banner of 320 by 50 is answered as "{320,50}".
    scriptText(JavaAction::AdsSize, "{" + std::to_string(width) + "," + std::to_string(height) + "}");
}

void TestJavaHost::setNewAdvertisingRule(bool followed) { scriptText(JavaAction::NewAdvertisingRule, yesNo(followed)); }

void TestJavaHost::setRateButtonConfig(bool show, int countdownSeconds) {
    scriptText(JavaAction::RateButtonConfig, rateButtonConfigJson(show, countdownSeconds));
}

void TestJavaHost::setFolderFiles(const std::vector<std::string>& names) {
    scriptText(JavaAction::FolderFiles, folderListing(names));
}

void TestJavaHost::record(JavaMethod method, int action, int argument, const std::string& payload) {
    requests_.push_back(JavaRequest{method, action, argument, payload, javaFrameNumber(), Clock::monotonicMicroseconds()});
}

}  // namespace engine
