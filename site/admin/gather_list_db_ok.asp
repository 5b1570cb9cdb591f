<%@ Class="Brisvane.Class54" %>
<!--#include file="../Setup.asp"-->
<!--#include file="gather_list_web_list.asp"-->
<html>
<head>
<title>正在采集</title>
<link rel="stylesheet" type="text/css" href="css/style.css">
</head>
<body>
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th>列表采集</th></tr>
  <tr><td><% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name, Web, Url, Gather_Url, Next_Page, Charset, Error_Html, Cyc_Border, Cyc_Border_SN, Image_Start, Image_End, Url_Start, Url_End, Url_Filtration, V_Url, Title_Start, Title_End, Title_Filtration, Content_Start, Content_End, Content_Filtration %></td></tr>
</table>
</body>
</html>
