#pragma once
// Writes a recording off the main thread. The game's thread only appends small entries to
// a buffer and, every few frames, swaps that buffer into a queue under a lock; a writer
// thread turns them into lines and writes them. So the frame never waits on the disk. The
// buffers go back and forth, so the game's thread does not allocate once they have grown.
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "player/Recording.h"

namespace player {

class RecordingWriter {
 public:
  // Frames between hand-offs to the writer thread (and entries, whichever comes first).
  static constexpr int kFramesPerHandOff = 30;
  static constexpr size_t kEntriesPerHandOff = 4096;

  // Creates (or replaces) the file; empty with `error` when it cannot.
  static std::unique_ptr<RecordingWriter> Open(const std::filesystem::path& file, std::string& error);
  ~RecordingWriter();
  RecordingWriter(const RecordingWriter&) = delete;
  RecordingWriter& operator=(const RecordingWriter&) = delete;

  void Start(const RecordingStart& start);
  // Something fed before frame `frame` runs.
  void Event(uint64_t frame, const RecordedEvent& event);
  // Frame `frame` runs now for `dt` seconds: closes its events.
  void Frame(uint64_t frame, float dt);
  // Writes the end line, waits for everything to be on disk and closes the file. False
  // with `error` when something could not be written.
  bool Finish(uint64_t lastFrame, const RecordedEnd& end, std::string& error);

 private:
  struct Entry {
    uint64_t frame;
    bool closesFrame;  // a Frame() call; else an event
    float dt;
    RecordedEvent event;
  };
  explicit RecordingWriter(std::FILE* file);
  void HandOff();
  void WriterLoop();
  void WriteEntries(const std::vector<Entry>& entries);
  void Write(const std::string& line);

  std::FILE* file_;
  std::vector<Entry> pending_;  // the game's thread only
  int framesPending_ = 0;
  bool finished_ = false;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::vector<Entry>> queue_;   // guarded by mutex_: batches not yet written
  std::vector<std::vector<Entry>> spares_;  // guarded by mutex_: written batches' buffers, for reuse
  bool stop_ = false;         // guarded by mutex_
  std::string startLine_;     // guarded by mutex_ until written
  uint64_t lastFrame_ = 0;    // guarded by mutex_
  RecordedEnd end_;           // guarded by mutex_

  // The writer thread only.
  RecordedFrame building_;
  bool anyFrameWritten_ = false;
  float lastDt_ = 0;
  bool writeFailed_ = false;
  std::string writeError_;

  std::thread thread_;
};

}  // namespace player
