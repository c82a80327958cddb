// A project file bundled into the page as its bytes.
declare module "*.pal" {
  const bytes: Uint8Array;
  export default bytes;
}
