/*
 * Reads the command line and takes one of two routes: with --preview it draws the named drawings
 * into a PNG and bakes nothing, otherwise it bakes the project's content. Errors that either route
 * reports go to stderr and make the exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake/Baker.h"
#include "bake/pictures/Preview.h"

namespace {

int Preview(const std::string& project, const std::vector<std::string>& drawings, bool withParts,
            const std::string& file) {
    try {
        bake::WritePreview(drawings, withParts, bake::Portfolio(project), file);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App arguments("Bakes the content folder into what the game reads.");
    std::string project = ".";
    std::string out = "build/content";
    arguments.add_option("--project", project, "The folder that holds content/")->check(CLI::ExistingDirectory);
    arguments.add_option("--out", out, "The baked folder");
    std::string previewFile;
    std::vector<std::string> drawings;
    bool withParts = false;
    CLI::Option* preview =
        arguments.add_option("--preview", previewFile, "Bakes nothing, and shows drawings in this PNG");
    arguments.add_flag("--parts", withParts, "Shows each part too, with pivots and touch outlines")->needs(preview);
    // The two need each other: --preview without drawings is refused, and so are drawings without
    // --preview.
    preview->needs(arguments.add_option("drawings", drawings, "SVG files, or paths like icons/star")->needs(preview));
    // This macro returns from main itself on bad arguments and on --help, so nothing below runs
    // then.
    CLI11_PARSE(arguments, argc, argv);
    if (*preview) return Preview(project, drawings, withParts, previewFile);

    const bake::BakeResult result = bake::BakeContent(project, out);
    for (const std::string& error : result.errors) fmt::print(stderr, "{}\n", error);
    // A bake that ran no jobs prints nothing and still returns 0.
    if (result.errors.empty() && result.jobsRun > 0) fmt::print("Baked {} changed pieces.\n", result.jobsRun);
    return result.errors.empty() ? 0 : 1;
}
