// The skeleton runtime's fixture writers, built into this program too: the framework's skeleton tests use the
// same small skeleton, atlas and page picture.
#include "skeleton/SkeletonFixture.cpp"
