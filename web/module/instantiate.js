// Run at the start of the module's script. The module's code is written into the script itself
// as base64 (a page opened from disk may fetch no file); left to itself the script would fetch
// it back from that data URL, which a browser decodes many times slower than this does. The
// code is decoded here and compiled from memory instead.
if (!Module["instantiateWasm"] && !Module["wasmBinary"]) {
  Module["instantiateWasm"] = function (imports, receiveInstance) {
    var base64 = wasmBinaryFile.slice(dataURIPrefix.length);
    var bytes = typeof Uint8Array.fromBase64 == "function" ? Uint8Array.fromBase64(base64)
                                                           : intArrayFromBase64(base64);
    WebAssembly.instantiate(bytes, imports).then(function (output) {
      receiveInstance(output.instance, output.module);
    }, readyPromiseReject);
    return {};
  };
}
