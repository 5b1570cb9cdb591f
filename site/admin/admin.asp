<%@ Class="Brisvane.Class40" %>
<!--#include file="../Setup.asp"-->
<% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name %>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>修改帐号</title>
<link rel="stylesheet" type="text/css" href="css/style.css">
<script type="text/javascript">
function check_admin(form) {
  if (form.username.value == "") { alert("管理帐号不能空！"); form.username.focus(); return false; }
  if (form.password.value == "") { alert("管理密码不能空！"); form.password.focus(); return false; }
  if (form.password.value != form.password2.value) { alert("两次输入的密码不一致！"); form.password2.focus(); return false; }
  return true;
}
</script>
</head>
<body><% Page.InitFunction2 %>
<form name="admin" method="post" action="admin_ok.asp" onsubmit="return check_admin(this);">
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th colspan="2">修改管理帐号</th></tr>
  <tr>
    <td class="label">管理帐号：</td>
    <td><input type="text" name="username" size="20" maxlength="50" value="<% Page.InitFunction3 %>"></td>
  </tr>
  <tr>
    <td class="label">新 密 码：</td>
    <td><input type="password" name="password" size="20" maxlength="50" autocomplete="new-password"></td>
  </tr>
  <tr>
    <td class="label">确认密码：</td>
    <td><input type="password" name="password2" size="20" maxlength="50" autocomplete="new-password"></td>
  </tr>
  <tr><td colspan="2" class="note">帐号和密码中的空格及 ' " ( ) ; # % * + &lt; &gt; [ ] 等字符会被去掉。</td></tr>
  <tr><td colspan="2" class="buttons"><input type="submit" value="修 改"> <input type="reset" value="重 填"></td></tr>
</table>
</form>
</body>
</html>
