// tamsel/ui/aplicacion.cpp: the application object, the program's start and its resources.
#include "ui/aplicacion.h"

namespace {

CWinApp* la_aplicacion = nullptr;  // the one application object

// The program file's name without folder and extension: "Tamsel" for C:\...\Tamsel.exe.
std::string NombrePrograma() {
  char ruta[MAX_PATH] = {};
  const DWORD largo = ::GetModuleFileNameA(nullptr, ruta, MAX_PATH);
  std::string nombre(ruta, largo < MAX_PATH ? largo : 0);
  nombre.erase(0, nombre.find_last_of("\\/:") + 1);  // npos + 1 == 0: no folder
  if (const size_t punto = nombre.rfind('.'); punto != std::string::npos) nombre.resize(punto);
  return nombre;
}

}  // namespace

CWinApp::CWinApp(const char* appName)
    : m_appName(appName != nullptr ? std::string(appName) : NombrePrograma()) {
  m_pszAppName = m_appName.c_str();
  la_aplicacion = this;
}

CWinApp::~CWinApp() {
  if (la_aplicacion == this) la_aplicacion = nullptr;
}

// clang-format off
BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()
// clang-format on

BOOL CWinApp::InitInstance() {
  return TRUE;
}

HICON CWinApp::LoadIcon(UINT id) const {
  return ::LoadIconW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(id));
}

CWinApp* AfxGetApp() {
  return la_aplicacion;
}

HINSTANCE AfxGetInstanceHandle() {
  return ::GetModuleHandleW(nullptr);
}

std::string AfxLoadString(UINT id) {
  const wchar_t* texto = nullptr;  // with a length of 0, LoadStringW points into the resource
  const int largo = ::LoadStringW(AfxGetInstanceHandle(), id, reinterpret_cast<LPWSTR>(&texto), 0);
  if (largo <= 0 || texto == nullptr) return {};
  const int bytes = ::WideCharToMultiByte(CP_ACP, 0, texto, largo, nullptr, 0, nullptr, nullptr);
  std::string resultado(static_cast<size_t>(bytes), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, texto, largo, resultado.data(), bytes, nullptr, nullptr);
  return resultado;
}
