#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "java/JavaBridge.h"
#include "java/JavaHost.h"

namespace engine {

/// One call that reached the Java side.
struct JavaRequest {
    JavaMethod method = JavaMethod::ActionVoid;
    int action = 0;
    /// The callback request's argument; 0 for the other methods.
    int argument = 0;
    std::string payload;
    /// `javaFrameNumber()` when the call arrived.
    int64_t frame = 0;
    /// `Clock::monotonicMicroseconds()` when the call arrived (virtual in tests).
    int64_t timeMicroseconds = 0;
};

/// A Java side for tests: records every call in order and plays scripted answers and notifications.
class TestJavaHost : public JavaHost {
public:
    bool hasMethod(JavaMethod method) const override;
    void actionVoid(int action, const std::string& payload) override;
    void actionVoidCallback(int action, int argument, const std::string& payload) override;
    std::string actionRetString(int action, const std::string& payload) override;

    /// Plays "method not found" for one method (false) or finds it again (true, the default).
    void setMethodFound(JavaMethod method, bool found);
    /// The same for all three methods.
    void setAllMethodsFound(bool found);

    /// Every call received, oldest first.
    const std::vector<JavaRequest>& requests() const { return requests_; }
    /// The received calls of one action, oldest first.
    std::vector<JavaRequest> requestsFor(int action) const;
    void clearRequests() { requests_.clear(); }

    /// Text queries of the action answer this from now on (until scripted, "").
    void scriptText(int action, std::string answer);
    /// Callback requests of the action are answered (result, data, type = the action): inside the
    /// request when delayFrames is 0, else at the start of the frame delayFrames after it. Refuses
    /// result `JavaResult::PurgeTextures` with a log line and returns false.
    bool scriptReply(int action, int result, std::string data, int delayFrames);
    /// Sends any answer or notification at the start of the given frame (see `postJavaAnswer`).
    void post(int64_t frame, JavaAnswer answer);
    /// Reports the rewarded video's reward (`JavaAnswerType::RewardVideoGranted`) at the given frame.
    void grantRewardVideo(int64_t frame);

    /// Network query: "Y" or "N".
    void setNetworkAvailable(bool available);
    /// Store name query, e.g. "GOOGLE_PLAY", "China_Telecom".
    void setStoreName(std::string name);
    /// Distribution channel query, e.g. "OPPO", or "".
    void setChannelName(std::string name);
    /// Temporary folder query; the text is answered as given (with or without a trailing "/", or "").
    void setTemporaryFolder(std::string folder);
    /// Album folder query; the text is answered as given.
    void setAlbumFolder(std::string folder);
    /// Banner size query in device pixels: "{width,height}".
    void setAdsSize(int width, int height);
    /// New advertising rule query: "Y" or "N".
    void setNewAdvertisingRule(bool followed);
    /// Rating button settings: {"ifButtShow":show,"buttCloseCountdown":countdownSeconds}.
    void setRateButtonConfig(bool show, int countdownSeconds);
    /// Folder listing: each name followed by "|".
    void setFolderFiles(const std::vector<std::string>& names);

private:
    struct Reply {
        JavaAnswer answer;
        int delayFrames = 0;
    };

    void record(JavaMethod method, int action, int argument, const std::string& payload);

    std::vector<JavaRequest> requests_;
    std::set<JavaMethod> missing_;
    std::map<int, std::string> texts_;
    std::map<int, Reply> replies_;
};

}  // namespace engine
