# Writes the site's version.json and its service worker (from web/sw.js.in): the game's
# version and a build id made from the digests of what the page runs, so that each build's
# service worker differs from the last and keeps a cache of its own.
set(_digests "")
foreach(_f IN ITEMS outwit.wasm outwit.js outwit-page.js index.html manifest.webmanifest fonts/DejaVuSans.ttf
        fonts/NotoColorEmoji.ttf)
  file(SHA256 "${SITE}/${_f}" _d)
  string(APPEND _digests "${_d}")
endforeach()
string(SHA256 _all "${_digests}")
string(SUBSTRING "${_all}" 0 12 _build)
set(OUTWIT_WEB_CACHE "${VERSION}-${_build}")
file(WRITE "${SITE}/version.json" "{\"version\": \"${VERSION}\", \"build\": \"${_build}\"}\n")
configure_file("${SW_TEMPLATE}" "${SITE}/sw.js" @ONLY)
