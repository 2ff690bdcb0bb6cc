#include "framework/GXUtils.h"

bool GXUtils::s_isCaptureScreen = false;
bool GXUtils::s_isCaptureScreenFrameSize = false;
engine::Vec2 GXUtils::s_isCaptureScreenOffset;
