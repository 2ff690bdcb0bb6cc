/*
 * Builds a GL program from two shader sources and feeds uniform values to it. Compiling creates
 * the program object and fixes the attribute slots, linking sets `linked_`, and the uniform lookup
 * comes last because locations exist only after a link. The lookups, `use` and the setters check
 * `linked_`, so after a failed step they do nothing. Uniform writes go to whichever program GL has
 * in use, so `use` has to come before the setters.
 */
#include "engine/render/GLProgram.h"

#include <GLES2/gl2.h>

#include <vector>

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/ShaderNames.h"

namespace engine {

// Runs the steps in their required order. On failure the object is released here, so its
// `getErrorLog` is out of reach and only the log shows the reason; a caller that needs the text
// runs the steps itself.
GLProgram* GLProgram::createWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    GLProgram* program = new GLProgram();
    if (program->initWithByteArrays(vertexSource, fragmentSource) && program->link()) {
        program->updateUniforms();
        program->autorelease();
        return program;
    }
    program->release();
    return nullptr;
}

GLProgram::~GLProgram() {
    // Goes through the state cache, which may hold this program as the current one; GL can hand
    // the same number to a later program, and a stale match would skip its glUseProgram.
    if (program_) gl::deleteProgram(program_);
    if (vertexShader_) glDeleteShader(vertexShader_);
    if (fragmentShader_) glDeleteShader(fragmentShader_);
}

unsigned int GLProgram::compile(unsigned int type, const char* source) {
    const GLuint shader = glCreateShader(type);
    // The precision line goes in front of both stages, so a source needs no default float
    // precision of its own and cannot begin with a #version directive, which must come first. A
    // null source compiles as an empty one.
    const char* sources[] = {"precision highp float;\n", source ? source : ""};
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating zero. With no message it is 0, and the one-byte
    // buffer then yields an empty string.
    std::vector<char> message(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(message.size()), nullptr, message.data());
    errorLog_ = message.data();
    log("shader compile error (%s): %s", type == GL_VERTEX_SHADER ? "vertex" : "fragment", message.data());
    glDeleteShader(shader);
    return 0;
}

bool GLProgram::initWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    // Both stages compile before either result is tested, so one run logs the errors of both;
    // `errorLog_` then keeps the fragment stage's message.
    vertexShader_ = compile(GL_VERTEX_SHADER, vertexSource);
    fragmentShader_ = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vertexShader_ || !fragmentShader_) return false;
    program_ = glCreateProgram();
    glAttachShader(program_, vertexShader_);
    glAttachShader(program_, fragmentShader_);
    // Slot bindings take effect at the next link, so they must be made before `link`.
    bindAttribLocation(shader::ATTRIBUTE_POSITION, gl::VERTEX_ATTRIB_POSITION);
    bindAttribLocation(shader::ATTRIBUTE_COLOR, gl::VERTEX_ATTRIB_COLOR);
    bindAttribLocation(shader::ATTRIBUTE_TEX_COORD, gl::VERTEX_ATTRIB_TEX_COORD);
    return true;
}

void GLProgram::bindAttribLocation(const char* name, unsigned int index) {
    if (program_) glBindAttribLocation(program_, index, name);
}

bool GLProgram::link() {
    if (!program_) return false;
    glLinkProgram(program_);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    linked_ = ok != 0;
    if (!linked_) {
        // A longer message is cut to 1023 characters plus the terminator.
        char message[1024] = {0};
        glGetProgramInfoLog(program_, sizeof message, nullptr, message);
        errorLog_ = message;
        log("shader link error: %s", message);
    }
    return linked_;
}

void GLProgram::updateUniforms() {
    // A new link may move uniforms, so locations cached from an earlier one are dropped first.
    uniformCache_.clear();
    uniformP_ = getUniformLocation(shader::UNIFORM_P_MATRIX);
    uniformMV_ = getUniformLocation(shader::UNIFORM_MV_MATRIX);
    uniformMVP_ = getUniformLocation(shader::UNIFORM_MVP_MATRIX);
    uniformSampler0_ = getUniformLocation(shader::UNIFORM_SAMPLER0);
    if (uniformSampler0_ >= 0) {
        // glUniform1i writes to the program in use, so this one is made current and stays so. The
        // sampler value is stored in the program, so once per link is enough.
        use();
        glUniform1i(uniformSampler0_, 0);
    }
}

int GLProgram::getUniformLocation(const std::string& name) const {
    if (!linked_) return -1;
    auto it = uniformCache_.find(name);
    if (it != uniformCache_.end()) return it->second;
    const int location = glGetUniformLocation(program_, name.c_str());
    // A missing name is cached as -1 too, so asking for it again makes no GL query until the cache
    // is cleared.
    uniformCache_.emplace(name, location);
    return location;
}

int GLProgram::getAttribLocation(const std::string& name) const {
    return linked_ ? glGetAttribLocation(program_, name.c_str()) : -1;
}

void GLProgram::use() const {
    if (linked_) gl::useProgram(program_);
}

// A location of -1, as returned for an unknown name, is skipped here and in the setters below.
void GLProgram::setUniformLocationWith1f(int location, float v) const {
    if (linked_ && location >= 0) glUniform1f(location, v);
}

void GLProgram::setUniformLocationWith2f(int location, float v1, float v2) const {
    if (linked_ && location >= 0) glUniform2f(location, v1, v2);
}

void GLProgram::setUniformLocationWith3f(int location, float v1, float v2, float v3) const {
    if (linked_ && location >= 0) glUniform3f(location, v1, v2, v3);
}

void GLProgram::setUniformLocationWith4f(int location, float v1, float v2, float v3, float v4) const {
    if (linked_ && location >= 0) glUniform4f(location, v1, v2, v3, v4);
}

void GLProgram::setUniformLocationWith1i(int location, int v) const {
    if (linked_ && location >= 0) glUniform1i(location, v);
}

// `matrices` must hold 16 floats per matrix, so a count of 2 reads 32. GL ES 2.0 accepts only
// GL_FALSE for the transpose argument.
void GLProgram::setUniformLocationWithMatrix4fv(int location, const float* matrices, unsigned int count) const {
    if (linked_ && location >= 0) glUniformMatrix4fv(location, static_cast<GLsizei>(count), GL_FALSE, matrices);
}

void GLProgram::setUniformsForBuiltins(const Mat4& modelView) const {
    if (!linked_) return;
    const Mat4& projection = Director::getInstance()->getMatrix(MATRIX_STACK_PROJECTION);
    // Uniforms that the shader lacks have location -1 and are skipped, so a program may declare
    // any subset of the three.
    setUniformLocationWithMatrix4fv(uniformP_, projection.m, 1);
    setUniformLocationWithMatrix4fv(uniformMV_, modelView.m, 1);
    const Mat4 mvp = projection * modelView;
    setUniformLocationWithMatrix4fv(uniformMVP_, mvp.m, 1);
}

void GLProgram::setUniformsForBuiltins() const {
    setUniformsForBuiltins(Director::getInstance()->getMatrix(MATRIX_STACK_MODELVIEW));
}

}  // namespace engine
