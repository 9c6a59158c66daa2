/*
 * Builds a GL program from one shipped source file and sets its uniforms. The constructor expands
 * includes, then compiles the same body twice, with a different stage name defined each time, and
 * links the two. A failure at either step ends in Refuse, which throws with GL's own message.
 * Uniform locations are looked up by name on first use and remembered.
 */
#include "engine/graphics/Shader.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <array>

#include "engine/files/Resources.h"

namespace engine {
namespace {

// Serves shaders and programs alike, since their log functions take the same arguments. Only the
// first line of the log goes into the message; the zeroed array makes a missing log an empty text.
template <class ReadLog>
[[noreturn]] void Refuse(std::string_view resource, GLuint object, ReadLog readLog) {
  std::array<char, 1024> log{};
  readLog(object, log.size(), nullptr, log.data());
  const std::string_view text(log.data());
  throw ResourceError(fmt::format("{}: {}", resource, text.substr(0, text.find('\n'))));
}

void AttachStage(GLuint program, GLenum stage, std::string_view resource, std::string_view defines,
                 std::string_view body) {
  const std::string source = fmt::format("#version 300 es\n#define {}\n{}precision highp float;\n#line 1\n{}",
                                         stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", defines, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on while it is attached.
  GLint isCompiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (!isCompiled) Refuse(resource, shader, &glGetShaderInfoLog);
}

/// The source with each line `#include "<file>"` replaced by shaders/<file>, numbered on from there.
std::string WithIncludes(const std::string& source) {
  constexpr std::string_view kInclude = "#include \"";
  std::string result;
  int line = 1;
  size_t start = 0;
  while (start < source.size()) {
    size_t end = source.find('\n', start);
    if (end == std::string::npos) end = source.size();
    const std::string_view text(source.data() + start, end - start);
    // The directive must start in the first column and end with the quote; an indented one, or one
    // with a trailing space, is passed on as it is. An included file is inserted unscanned, so
    // includes inside it are not expanded.
    if (text.starts_with(kInclude) && text.ends_with('"')) {
      const std::string file(text.substr(kInclude.size(), text.size() - kInclude.size() - 1));
      result += fmt::format("#line 1\n{}\n#line {}\n", ReadResource("shaders/" + file), line + 1);
    } else {
      result.append(text).push_back('\n');
    }
    start = end + 1;
    ++line;
  }
  return result;
}

}  // namespace

Shader::Shader(std::string_view name, const std::vector<std::string>& defines) {
  const std::string resource = fmt::format("shaders/{}.glsl", name);
  const std::string body = WithIncludes(ReadResource(resource));
  std::string defined;
  // Each entry is put after "#define" verbatim, so it may be a bare name or a name with a value.
  for (const std::string& define : defines) defined += fmt::format("#define {}\n", define);
  program = glCreateProgram();
  AttachStage(program, GL_VERTEX_SHADER, resource, defined, body);
  AttachStage(program, GL_FRAGMENT_SHADER, resource, defined, body);
  glLinkProgram(program);
  GLint isLinked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) Refuse(resource, program, &glGetProgramInfoLog);
}

Shader::~Shader() { glDeleteProgram(program); }

void Shader::Use() const { glUseProgram(program); }

// An absent uniform is remembered too, as -1, which glUniform calls silently ignore. A string is
// built only for the first lookup of a name, as the map can be searched by string_view.
int Shader::Location(std::string_view uniform) {
  auto found = locations.find(uniform);
  if (found == locations.end()) {
    const std::string name(uniform);
    found = locations.emplace(name, glGetUniformLocation(program, name.c_str())).first;
  }
  return found->second;
}

void Shader::Set(std::string_view uniform, int value) { glUniform1i(Location(uniform), value); }
void Shader::Set(std::string_view uniform, float value) { glUniform1f(Location(uniform), value); }
void Shader::Set(std::string_view uniform, Vec2 value) { glUniform2fv(Location(uniform), 1, &value.x); }
void Shader::Set(std::string_view uniform, Vec3 value) { glUniform3fv(Location(uniform), 1, &value.x); }
void Shader::Set(std::string_view uniform, Color value) { glUniform4fv(Location(uniform), 1, &value.x); }

void Shader::Set(std::string_view uniform, const Mat4& value) {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace engine
