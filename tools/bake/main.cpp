#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake/Baker.h"

int main(int argc, char** argv) {
    CLI::App arguments("Bakes the content folder into what the game reads.");
    std::string project = ".";
    std::string out = "build/content";
    arguments.add_option("--project", project, "The folder that holds content/")->check(CLI::ExistingDirectory);
    arguments.add_option("--out", out, "The baked folder");
    CLI11_PARSE(arguments, argc, argv);

    const bake::BakeResult result = bake::BakeContent(project, out);
    for (const std::string& error : result.errors) fmt::print(stderr, "{}\n", error);
    if (result.errors.empty() && result.jobsRun > 0) fmt::print("Baked {} changed pieces.\n", result.jobsRun);
    return result.errors.empty() ? 0 : 1;
}
