# Writes the site's version.json: the game's version and a build id made from the
# WebAssembly's digest, so that each build's service worker keeps a cache of its own.
file(SHA256 "${WASM}" _digest)
string(SUBSTRING "${_digest}" 0 12 OUTWIT_WEB_BUILD_ID)
set(PROJECT_VERSION "${VERSION}")
configure_file("${IN}" "${OUT}" @ONLY)
