#pragma once
// One of the run's output files, written as the run goes and put in place once complete.

#include "picture/text_sink.h"

#include <cstdio>
#include <string>
#include <vector>

namespace orvant::mvxhost::run {

// An output named by the user: "-" is standard output, written straight away; a file is
// written to a temporary name beside it ("NAME.mvxhost-partial") and moved over NAME by
// Commit, so that a run cut short leaves no file that looks complete. A target that exists
// and is no regular file (a device such as /dev/null, a pipe) is written in place. Every
// failure is a UsageError naming the output and why; an output not committed removes its
// temporary.
class OutputFile : public picture::TextSink {
public:
    explicit OutputFile(std::string path);
    ~OutputFile() override;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    const std::string& Path() const { return path_; }
    bool IsStandardOutput() const { return path_ == "-"; }
    using picture::TextSink::Write;
    void Write(const char* bytes, std::size_t size) override;
    // Writes what is buffered and closes the file; throws when any of it failed.
    void Finish();
    // Moves the finished temporary over the target.
    void Commit();

private:
    void Flush();
    [[noreturn]] void Fail(int error);

    std::string path_;
    std::string temporary_; // empty: written in place
    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    bool finished_ = false;
};

// Finishes every output, then moves each into place: all of them or, when any fails, none.
void CommitAll(const std::vector<OutputFile*>& outputs);

// Standard output must be open before anything else is: a file opened with it closed would
// take its place, and the report would be written into it. Throws a UsageError otherwise.
void RequireStandardOutput();

} // namespace orvant::mvxhost::run
