// marbelon-node.js reads the machine's own files: the game's settings from the environment
// (MARBELON_CONTENT, the data folder) are handed through, as the native binary would read them.
// (Plain old JavaScript: the toolchain's optimiser parses this file.)
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  Object.keys(process.env).forEach(function (key) {
    if (key.indexOf('MARBELON_') === 0 || key.indexOf('XDG_') === 0) ENV[key] = process.env[key];
  });
});
