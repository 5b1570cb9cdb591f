<%@ Class="Brisvane.Class53" %>
<!--#include file="../Setup.asp"-->
<!--#include file="gather_id_web_list.asp"-->
<html>
<head>
<title>正在采集</title>
<link rel="stylesheet" type="text/css" href="css/style.css">
</head>
<body>
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th>ID采集</th></tr>
  <tr><td><% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name, Web, Url, Gather_Url, Charset, Error_Html, Title_Start, Title_End, Content_Start, Content_End %></td></tr>
</table>
</body>
</html>
