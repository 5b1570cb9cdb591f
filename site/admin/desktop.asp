<%@ Class="Brisvane.Class12" %>
<!--#include file="../Setup.asp"-->
<% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name %>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>管理首页</title>
<link rel="stylesheet" type="text/css" href="css/style.css">
</head>
<body><% Page.InitFunction2 %>
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th colspan="2">欢迎使用网站后台管理</th></tr>
  <tr><td class="label">当前管理员：</td><td><% Page.InitFunction3 %></td></tr>
  <tr><td class="label">上次登录IP：</td><td><% Page.InitFunction4 %></td></tr>
  <tr><td class="label">上次登录时间：</td><td><% Page.InitFunction5 %></td></tr>
</table>
</body>
</html>
