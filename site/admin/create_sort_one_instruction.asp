<%@ Class="Brisvane.Class27" %>
<!--#include file="../Setup.asp"-->
<% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name %>
<% Page.InitFunction2 %>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>生成HTML</title>
<link rel="stylesheet" type="text/css" href="css/style.css">
</head>
<body>
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th>正在生成页面，每行显示一个页面的生成结果</th></tr>
  <tr><td><% Page.InitFunction3 %></td></tr>
</table>
</body>
</html>
