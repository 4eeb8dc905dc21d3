#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/render/sdl/FontFile.hpp"

namespace {

namespace fs = std::filesystem;

// FontPath is looked up once a process, so each case runs in a child of its own. Exit codes:
// 0 fine, 1 the bad font was chosen, 2 not said exactly once.
int LookUpIn(const std::string& font, std::string& chosen) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        setenv("FIGGAN_FONT", font.c_str(), 1);
        engine::Log::SetStderr(false);
        int said = 0;
        engine::Log::AddSink([&said](engine::LogLevel, std::string_view text) {
            said += text.find("FIGGAN_FONT") != std::string_view::npos &&
                    text.find("system font") != std::string_view::npos;
        });
        const std::string regular = engine::Text::FontPath(false), bold = engine::Text::FontPath(true);
        if (write(pipeFds[1], regular.data(), regular.size()) < 0) _exit(3);
        if (regular == font || bold == font) _exit(1);
        _exit(said == 1 ? 0 : 2);
    }
    close(pipeFds[1]);
    char buf[512];
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) chosen.append(buf, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// An unusable FIGGAN_FONT would draw every text invisible: the system font serves, said once.
TEST(FontPath, AnUnusableFontSettingFallsBackToTheSystemFontAndSaysSoOnce) {
    char tmpl[] = "/tmp/figgan-font-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const fs::path dir = tmpl;
    std::ofstream(dir / "empty.ttf");
    std::ofstream(dir / "text.ttf") << "this is not a font, only a text that ends in .ttf\n";
    fs::create_directory(dir / "folder.ttf");
    for (const fs::path& bad :
         {dir / "empty.ttf", dir / "text.ttf", dir / "folder.ttf", dir / "missing.ttf", fs::path("/dev/zero")}) {
        SCOPED_TRACE(bad.string());
        std::string chosen;
        EXPECT_EQ(LookUpIn(bad.string(), chosen), 0) << chosen;
    }
    fs::remove_all(dir);
}

}  // namespace
