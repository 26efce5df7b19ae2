#pragma once
// engine/store/BrowserPersistence: in the browser the save's folder is a mount that lives in
// memory and is copied to the page's IndexedDB only when asked. The store asks after every
// commit it makes; elsewhere this does nothing, the file system being the disk.
namespace engine {

void PersistSaveFiles();

}  // namespace engine
