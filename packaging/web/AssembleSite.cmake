# Copies the browser build's files into SITE, puts the layout's sizes and
# the splash's picture at one pixel to one into the page, names the service
# worker's cache after their contents and writes the precompressed copies.
file(MAKE_DIRECTORY ${SITE})
file(COPY ${PROGRAM_DIR}/curvista.js ${PROGRAM_DIR}/curvista.wasm ${PROGRAM_DIR}/qtloader.js
          ${BINARY_DIR}/curvista.svg ${BINARY_DIR}/curvista-192.png ${BINARY_DIR}/curvista-512.png
          ${BINARY_DIR}/splash-2x.png ${BINARY_DIR}/splash-3x.png
          ${BINARY_DIR}/manifest.webmanifest
     DESTINATION ${SITE})
file(READ ${SOURCE_DIR}/index.html page)
file(READ ${BINARY_DIR}/page-layout.json layout)
string(REPLACE "@CURVISTA_PAGE_LAYOUT@" "${layout}" page "${page}")
execute_process(COMMAND ${BASE64} -w 0 ${BINARY_DIR}/splash-1x.png OUTPUT_VARIABLE splash COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "@CURVISTA_SPLASH_1X@" "data:image/png;base64,${splash}" page "${page}")
file(WRITE ${SITE}/index.html "${page}")
set(hashes)
foreach(name curvista.js curvista.wasm qtloader.js index.html manifest.webmanifest)
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND hashes ${hash})
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING ${build} 0 12 build)
file(READ ${SOURCE_DIR}/service-worker.js worker)
string(REPLACE "@CURVISTA_BUILD@" "${VERSION}-${build}" worker "${worker}")
file(WRITE ${SITE}/service-worker.js "${worker}")
foreach(name curvista.js curvista.wasm qtloader.js index.html)
  execute_process(COMMAND ${GZIP} -9 -n -k -f ${SITE}/${name} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${BROTLI} -q 11 -k -f ${SITE}/${name} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
