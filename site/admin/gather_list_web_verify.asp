<%@ Class="Brisvane.Class37" %>
<!--#include file="../Setup.asp"-->
<!--#include file="gather_list_web_list.asp"-->
<html>
<head>
<title>测试列表采集规则</title>
<link rel="stylesheet" type="text/css" href="css/style.css">
</head>
<body>
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th>测试结果</th></tr>
  <tr><td><% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name, Web, Url, Gather_Url, Next_Page, Charset, Error_Html, Cyc_Border, Cyc_Border_SN, Image_Start, Image_End, Url_Start, Url_End, Url_Filtration, V_Url, Title_Start, Title_End, Title_Filtration, Content_Start, Content_End, Content_Filtration %></td></tr>
</table>
<form name="verify" method="get" action="gather_list_web_verify.asp">
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th colspan="2">测试采集：<% Page.InitFunction2 %></th></tr>
  <tr><td class="label">关键字：</td><td><input type="text" name="keyword" size="30" value="<% Page.InitFunction3 %>"></td></tr>
  <tr><td class="label">页码范围：</td><td>第 <input type="text" name="Page_Start" size="5" value="1"> 页至第 <input type="text" name="Page_End" size="5" value="1"> 页</td></tr>
  <tr><td class="note" colspan="2">测试只显示采集结果，不保存到数据库。</td></tr>
  <tr><td class="buttons" colspan="2"><input type="hidden" name="id" value="<% Page.InitFunction4 %>"><input type="submit" value="开始测试"> <input type="button" value="关闭窗口" onclick="window.close();"></td></tr>
</table>
</form>
</body>
</html>
