// Emscripten library of the web build: pulls in what SDL's JavaScript calls (emscripten's
// own SDL port would add these), through one function main calls once.
mergeInto(LibraryManager.library, {
  outwit_web_link_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  outwit_web_link_sdl_helpers: function () {},
});
