// tamsel/res/resource.h: identifiers of the program's resources, shared by the resource script and
// app/.
#ifndef RES_RESOURCE_H_
#define RES_RESOURCE_H_

#define IDD_ABOUTBOX      100  // About box template
#define IDS_ABOUTBOX      101  // "Acerca de Tamsel", the system menu entry
#define IDD_TAMSEL_DIALOG 102  // main dialog template
#define IDR_MAINFRAME     128  // program icon, 16 to 256 pixels
#define IDB_NOVALIDO      129  // red cross: the number is not valid
#define IDB_VALIDO        130  // blue tick: the number is valid
#define IDB_SALIR         133  // emergency-exit sign on the Cancel button
#define IDB_NOVALIDO_2X   229  // the three again at two times their size, from the same pixels
#define IDB_VALIDO_2X     230  // (100 above the picture at its own size)
#define IDB_SALIR_2X      233
#define IDB_NOVALIDO_3X   329  // and at three times their size (200 above)
#define IDB_VALIDO_3X     330
#define IDB_SALIR_3X      333

#define IDC_NUMERO    1000  // entry box of the book number
#define IDC_VEREDICTO 1001  // verdict picture button
#define IDC_CORREO    1002  // About box: e-mail contact button
#define IDC_WEB       1003  // web link button (main dialog and About box)
#define IDC_LINEA     1004  // the verdict in words, under the number box (read-only)

#define IDM_ABOUTBOX 0x0010  // system menu command; low four bits zero, below 0xF000

#endif  // RES_RESOURCE_H_
