<%@ Class="Brisvane.Class66" %>
<!--#include file="../Setup.asp"-->
<% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name %>
<% Page.InitFunction2 %>
<% Page.InitFunction3 %>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>列表采集</title>
<link rel="stylesheet" type="text/css" href="css/style.css">
</head>
<body>
<form name="gather" method="get" action="gather_list_db_ok.asp" target="_blank">
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th colspan="2">列表采集：<% Page.InitFunction4 %></th></tr>
  <tr><td class="label">关键字：</td><td><input type="text" name="keyword" size="30"></td></tr>
  <tr><td class="label">页码范围：</td><td>第 <input type="text" name="Page_Start" size="5" value="1"> 页至第 <input type="text" name="Page_End" size="5" value="1"> 页</td></tr>
  <tr><td class="note" colspan="2">关键字留空时使用测试关键字。采集在新窗口中逐页进行，每页间隔一秒，关闭窗口即停止采集。</td></tr>
  <tr><td class="buttons" colspan="2"><input type="hidden" name="ID" value="<% Page.InitFunction5 %>"><input type="submit" value="开始采集"> <a href="gather_list_web_manage.asp">返回规则列表</a></td></tr>
</table>
</form>
</body>
</html>
