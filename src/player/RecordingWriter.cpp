/*
 * Records a run without making the caller wait for the disk. Event and Frame collect entries in
 * pending_, HandOff moves the batch to queue_ under the mutex, and WriterLoop on its own thread
 * turns batches into lines. Start has to be called before the first hand-off, or frame lines could
 * precede the start line. Finish hands over the rest, joins the thread and closes the file.
 */
#include "player/RecordingWriter.h"

#include <cerrno>
#include <cstring>

#include "player/RecordingFormat.h"

namespace player {

std::unique_ptr<RecordingWriter> RecordingWriter::Open(const std::filesystem::path& file, std::string& error) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) {
    error = "cannot write the recording " + file.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<RecordingWriter>(new RecordingWriter(f));
}

RecordingWriter::RecordingWriter(std::FILE* file) : file_(file) {
  pending_.reserve(kFramesPerHandOff * 4);
  thread_ = std::thread([this] { WriterLoop(); });
}

RecordingWriter::~RecordingWriter() {
  // Destroying a std::thread that is still joinable ends the program, so Finish must run here if
  // nobody called it.
  if (!finished_) {
    std::string ignored;
    Finish(lastFrame_, {}, ignored);
  }
}

void RecordingWriter::Start(const RecordingStart& start) {
  std::string line = FormatStartLine(start);
  std::lock_guard lock(mutex_);
  startLine_ = std::move(line);
  wake_.notify_one();
}

void RecordingWriter::Event(uint64_t frame, const RecordedEvent& event) {
  // An event belongs to the next Frame call: WriteEntries takes the frame number from that closing
  // entry.
  pending_.push_back({frame, false, 0, event});
  if (pending_.size() >= kEntriesPerHandOff) HandOff();
}

void RecordingWriter::Frame(uint64_t frame, float dt) {
  pending_.push_back({frame, true, dt, {}});
  if (++framesPending_ >= kFramesPerHandOff || pending_.size() >= kEntriesPerHandOff) HandOff();
}

void RecordingWriter::HandOff() {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(pending_));
    if (!spares_.empty()) {
      pending_ = std::move(spares_.back());  // empty, with the room a written batch had
      spares_.pop_back();
    } else {
      pending_ = {};
    }
  }
  wake_.notify_one();
  framesPending_ = 0;
}

bool RecordingWriter::Finish(uint64_t lastFrame, const RecordedEnd& end, std::string& error) {
  if (finished_) return !writeFailed_;
  finished_ = true;
  HandOff();
  {
    std::lock_guard lock(mutex_);
    lastFrame_ = lastFrame;
    end_ = end;
    // Set after the last HandOff, so the loop that sees it also holds every batch.
    stop_ = true;
  }
  wake_.notify_one();
  // The thread changes writeFailed_ and writeError_ without the lock, so they may be read only
  // after this join.
  thread_.join();
  if (std::fclose(file_) != 0 && !writeFailed_) {
    writeFailed_ = true;
    writeError_ = std::strerror(errno);
  }
  file_ = nullptr;
  if (writeFailed_) error = "the recording could not be written completely: " + writeError_;
  return !writeFailed_;
}

void RecordingWriter::WriterLoop() {
  std::vector<std::vector<Entry>> batches;
  for (;;) {
    std::string start;
    bool stop = false;
    uint64_t last = 0;
    RecordedEnd end;
    {
      std::unique_lock lock(mutex_);
      // The condition also covers a notify sent before the wait began.
      wake_.wait(lock, [&] { return stop_ || !queue_.empty() || !startLine_.empty(); });
      start.swap(startLine_);
      batches.swap(queue_);
      stop = stop_;
      last = lastFrame_;
      end = end_;
    }
    if (!start.empty()) Write(start);
    for (auto& batch : batches) {
      WriteEntries(batch);
      // Clearing keeps the capacity, which HandOff reuses through spares_.
      batch.clear();
    }
    {
      std::lock_guard lock(mutex_);
      for (auto& batch : batches)
        if (spares_.size() < 4) spares_.push_back(std::move(batch));
    }
    batches.clear();
    if (stop) {
      Write(FormatEndLine(last, end));
      if (!writeFailed_ && std::fflush(file_) != 0) {
        writeFailed_ = true;
        writeError_ = std::strerror(errno);
      }
      return;
    }
    if (!writeFailed_) std::fflush(file_);
  }
}

void RecordingWriter::WriteEntries(const std::vector<Entry>& entries) {
  for (const Entry& e : entries) {
    if (!e.closesFrame) {
      // building_ outlives the batch, since a frame's events and its closing entry may arrive in
      // different ones.
      building_.events.push_back(e.event);
      continue;
    }
    building_.frame = e.frame;
    building_.dt = e.dt;
    // Three event-free frames of equal time give one line, for the first.
    bool newDt = !anyFrameWritten_ || e.dt != lastDt_;
    if (newDt || !building_.events.empty()) {
      Write(FormatFrameLine(building_, newDt));
      anyFrameWritten_ = true;
      lastDt_ = e.dt;
    }
    building_.events.clear();
  }
}

void RecordingWriter::Write(const std::string& line) {
  // After a failure nothing more is written, which keeps the first error's text.
  if (writeFailed_) return;
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fputc('\n', file_) == EOF) {
    writeFailed_ = true;
    writeError_ = std::strerror(errno);
  }
}

}  // namespace player
