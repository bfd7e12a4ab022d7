#include "platform/os/windows/FileDialogRequest.h"

#include <windows.h>
// commdlg.h needs windows.h first.
#include <commdlg.h>

#include "platform/os/windows/Utf16.h"

namespace qw {

FileDialogRequest MakeFileDialogRequest(const std::string& title, const FileType& type, bool save,
                                        const std::string& initialFolder) {
  FileDialogRequest request;
  request.title = Utf16(title);
  // Windows matches patterns in any case.
  const std::wstring pattern = L"*." + Utf16(type.extension);
  request.filter = Utf16(type.name) + L" (" + pattern + L")" + L'\0' + pattern + L'\0' + L'\0';
  // The game joins folders with "/"; older parts of the dialog take only "\".
  request.initialFolder = Utf16(initialFolder);
  for (wchar_t& c : request.initialFolder) {
    if (c == L'/') c = L'\\';
  }
  while (request.initialFolder.size() > 1 && request.initialFolder.back() == L'\\' &&
         request.initialFolder[request.initialFolder.size() - 2] != L':')
    request.initialFolder.pop_back();
  // OFN_NOCHANGEDIR: without it the dialog would make the chosen file's folder
  // the working directory, and media and examples would no longer be found.
  request.flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
  request.flags |= save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST;
  return request;
}

}  // namespace qw
