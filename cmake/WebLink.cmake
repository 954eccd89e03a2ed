# The game linked for the browser: fin-friends.js and fin-friends.wasm. The
# assets are packed apart (fin-friends.data, by make web), so changing one
# does not relink the game.
set_target_properties(fin-friends PROPERTIES SUFFIX ".js")
target_link_options(fin-friends PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sFORCE_FILESYSTEM=1
    -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=['FS','ENV','addRunDependency','removeRunDependency']
    # SDL resumes the audio context at the first touch through these.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web-library-funcs.json
    -sMIN_WEBGL_VERSION=1
    -sMAX_WEBGL_VERSION=2
    -sENVIRONMENT=web)
